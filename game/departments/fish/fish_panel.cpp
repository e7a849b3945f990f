// The fishing game: casting, the catch that holds or breaks, the big-net offer, the bought creature,
// the hint and the bubbles.
#include "game/departments/fish/fish_panel.h"

#include <functional>

#include "engine/base/log.h"
#include "engine/input/pointer.h"
#include "engine/resources/template.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/drawing_layer.h"
#include "engine/ui/image.h"
#include "game/core/audio_controler.h"
#include "game/core/grownup_settings.h"
#include "game/core/invoke_tool.h"
#include "game/departments/fish/catch_fish_ad_panel.h"
#include "game/departments/fish/fish_anim_tool.h"
#include "game/departments/fish/net_tool.h"

namespace game {

namespace {
using Sound = AudioControler::SoundEffectEnum;
}  // namespace

// Runs the tank from a press to a purchase. A press closes casting and starts the net; the net
// reports back through OnCatchLetGo when it is empty, or OnFishCatch with what it collected, and
// there the net either holds or tears. A torn net counts towards the offer, while a wanted
// creature in a net that holds flies to its picture and is judged as bought. Once StartGame has
// opened casting, this class opens it again only in OnCatchLetGo, so each way a cast can end has
// to lead there or to Succeed. Delayed steps keep handles, because creatures may be gone by the
// time they run.
void FishPanel::fields(eng::Fields& f) {
    DepartmentPanel::fields(f);
    f.required("fishAD", fishAD);
    f("catchCount", catchCount);
    f("defeatCount", defeatCount);
    f.required("Net", Net);
    f("isWatchingAD", isWatchingAD);
    f("catchAddJV", catchAddJV);
    f("insPaoPaoTrans", insPaoPaoTrans);
    f("paopao", paopao);
}

void FishPanel::StartGame() {
    OpenTaps();
    startRoutine(InsPaoPao());
    if (BaseGruidControler* hand = guide())
        hand->SetShowGruidCallBack(callback(&FishPanel::FishMove));
}

void FishPanel::onPointerDown(const eng::PointerEventData& e) {
    const CatchFishADPanel* offer = fishAD.get();
    // A hit anywhere below the offer's node counts, Button or not. A press that hits nothing at
    // all has no e.hit and still casts.
    bool forAButton = e.hit && (e.hit->getComponentInParent<eng::Button>() || (offer && e.hit->isDescendantOf(&offer->node())));
    if (!forAButton) CatchTheFish();
}

void FishPanel::CatchCount(int value) {
    catchCount = value;
    ++catchAddJV;
}

bool FishPanel::OfferShowing() const {
    const CatchFishADPanel* offer = fishAD.get();
    return offer && offer->node().activeSelf();
}

// The offer's own buttons take the press while it is up; a cast behind it would go unseen.
void FishPanel::CatchTheFish() {
    if (!TapsOpen() || OfferShowing() || isSucceeding_) return;
    NetTool* net = Net.get();
    if (!net) return;
    CloseTaps();
    // Counted at the press, before the net closes, so NetHolds already sees the current cast in
    // catchAddJV. A cast that catches nothing counts too.
    CatchCount(CatchCount() + 1);
    AudioControler::PlaySound(Sound::CatchFish, 1);
    eng::Vec2 at = world().camera().screenToWorld(world().pointer().position());
    net->node().setPosition({at.x, at.y, 0});
    // The press sets x and y in world space; z is then zeroed in the parent's space, so the net
    // lies in its parent's plane even if that plane is not at world z 0.
    eng::Vec3 local = net->node().localPosition();
    net->node().setLocalPosition({local.x, local.y, 0});
    net->PlayCatch();
}

// isSucceeding_ is not set back to false after a purchase begins, so a late call from the net or a
// creature cannot reopen casting.
void FishPanel::OnCatchLetGo() {
    if (!isSucceeding_) OpenTaps();
}

bool FishPanel::NetHolds() {
    if (isWatchingAD || !grownups::OffersOn()) return true;  // no broken nets to sell the big net
    // With kForcedBreaks at 3, a catchAddJV of 1, 2 or 3 fails the first test and no random number
    // is drawn; from 4 on, the draws 0 to 30 hold and 31 to 99 break.
    return catchAddJV > kForcedBreaks && world().random().range(0, 99) < kHoldChances;
}

void FishPanel::OnFishCatch(const std::vector<eng::Handle<FishAnimTool>>& caught) {
    AudioControler::PlaySound(Sound::FishWasCatching, 1);
    if (!NetHolds()) {
        CatchDefeat();
        if (NetTool* net = Net.get()) net->Broken();
        // Casting is not reopened here: NetTool::Broken does that through OnCatchLetGo once the
        // net is back and whole.
        GatherIntoNet(caught, [caught] {
            for (const eng::Handle<FishAnimTool>& fish : caught)
                if (FishAnimTool* f = fish.get()) f->FishDropNet();
        });
        return;
    }
    // When several creatures of the wanted kind were caught, the last one in the list is bought.
    // The handle is looked up again after the gathering, and if that creature is gone the catch is
    // treated as unwanted.
    eng::Handle<FishAnimTool> finallyFish;
    for (const eng::Handle<FishAnimTool>& fish : caught)
        if (fish && static_cast<int>(fish->fishType) == needBuyId) finallyFish = fish;
    GatherIntoNet(caught, whileAlive<FishPanel>([caught, finallyFish](FishPanel& panel) {
        if (FishAnimTool* wanted = finallyFish.get()) {
            panel.Succeed(*wanted);
            return;
        }
        bool anyLeft = false;
        for (const eng::Handle<FishAnimTool>& fish : caught)
            if (FishAnimTool* f = fish.get()) {
                f->OnFishOutNet();
                anyLeft = true;
            }
        if (!anyLeft) panel.OnCatchLetGo();  // nothing left to swim off and re-arm the net
    }));
}

void FishPanel::GatherIntoNet(const std::vector<eng::Handle<FishAnimTool>>& caught, std::function<void()> then) {
    NetTool* net = Net.get();
    for (const eng::Handle<FishAnimTool>& fish : caught) {
        FishAnimTool* f = fish.get();
        if (!f) continue;
        // The tween aims at the net's position at this moment and belongs to the creature. The
        // follow-up below is timed on its own, so `then` runs once however many creatures are
        // pulled, even if none is left.
        if (net) eng::tween::move(&f->node(), net->node().position(), kGatherSeconds).owner(f);
        f->TakeDamage();
    }
    startRoutine(InvokeTool::InvokeMethord(kGatherSeconds, std::move(then)));
}

void FishPanel::CatchDefeat() {
    if (++defeatCount < kBreaksPerOffer) return;
    // Starts over when the offer is scheduled, not when it is shown: broken nets 3, 6 and 9 each
    // schedule one. The offer comes 1.5 s after the tear and the net is whole at 2 s, so it is the
    // OfferShowing test in CatchTheFish that blocks casts behind the card.
    defeatCount = 0;
    after(kOfferDelaySeconds, &FishPanel::ShowADPanel);
}

void FishPanel::ShowADPanel() {
    CatchFishADPanel* offer = fishAD.get();
    if (!offer || !grownups::OffersOn()) return;
    if (const eng::Image* wanted = needBuyImage.get()) offer->ShowTheCatch(wanted->sprite);
    offer->node().setActive(true);
    eng::Handle<CatchFishADPanel> shown(offer);
    startRoutine(InvokeTool::InvokeMethord(kOfferCloseButtonSeconds, [shown] {
        if (CatchFishADPanel* o = shown.get()) o->ShowCloseButton();
    }));
    AudioControler::PlaySound(Sound::GetKard, 1);
}

void FishPanel::OnSuccessWatchingAD() {
    // Stays set, so NetHolds returns true before it looks at the cast count or draws a number.
    isWatchingAD = true;
    eng::log::message("看广告成功！");
    if (NetTool* net = Net.get()) net->ChangeSprites();
}

// The bought creature leaves the tank (and its clip) to fly over everything to the wanted picture;
// there the purchase runs as in every department.
void FishPanel::Succeed(FishAnimTool& finallyFish) {
    if (isSucceeding_) return;
    isSucceeding_ = true;
    CloseTaps();
    SetSuccess();
    eng::Node* creature = &finallyFish.node();
    creature->setParent(&node(), true);
    eng::DrawingLayer* layer = creature->getComponent<eng::DrawingLayer>();
    if (!layer) layer = creature->addComponent<eng::DrawingLayer>();
    layer->overrideSorting = true;
    layer->sortingOrder = kFlyingOrder;
    eng::Image* wanted = needBuyImage.get();
    // Without a wanted picture the creature flies to where it already is, which keeps the 0.5 s
    // step and its completion, and so the purchase.
    eng::Vec3 to = wanted ? wanted->node().position() : creature->position();
    eng::Handle<eng::Node> flying(creature);
    eng::tween::move(creature, to, kFlySeconds).owner(this).onComplete([flying, judge = whileAlive<FishPanel>([](FishPanel& panel) { panel.JudgeRight(); })] {
        if (eng::Node* n = flying.get()) n->setActive(false);
        judge();
    });
}

void FishPanel::FishMove() {
    // Searched afresh at each hint, so creatures added to the panel since the last one pulse as
    // well.
    for (FishAnimTool* fish : node().getComponentsInChildren<FishAnimTool>())
        if (static_cast<int>(fish->fishType) == needBuyId) fish->Pulse();
}

// One cycle is five waves 0.7 s apart and then the rest: 5 × 0.7 + 3 = 6.5 s, with 3.7 s between
// the last wave and the next first one.
eng::Routine FishPanel::InsPaoPao() {
    for (;;) {
        for (int wave = 0; wave < kBubbleWaves; ++wave) {
            SpawnBubbles();
            co_await eng::wait(kBubbleWaveSeconds);
        }
        co_await eng::wait(kBubbleRestSeconds);
    }
}

void FishPanel::SpawnBubbles() {
    for (const eng::Handle<eng::Node>& point : insPaoPaoTrans) {
        eng::Node* at = point.get();
        if (!at) continue;
        if (!eng::instantiate(world(), paopao, at)) {
            eng::log::warning("FishPanel: no bubble template \"" + paopao + "\"; no bubbles");
            // Clearing the list invalidates the loop running over it, so the return has to follow
            // at once. Later waves find no points and do nothing.
            insPaoPaoTrans.clear();  // said once; the tank goes on without them
            return;
        }
    }
}

}  // namespace game
