// Egg smashing: the choice, the videos, the blow, the medal and the album.
#include "game/rewards/smashing_the_egg_panel.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/particles/particle_effect.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ads/firebase_analytics_manager.h"
#include "game/ads/rewarded_offer.h"
#include "game/core/audio_controler.h"
#include "game/core/get_sprite.h"
#include "game/core/invoke_tool.h"
#include "game/core/save_controler.h"
#include "game/core/singleton.h"
#include "game/grownups/go_home.h"
#include "game/hub/game_controler.h"
#include "game/panels/free_choices.h"
#include "game/panels/offer_card_motion.h"
#include "game/rewards/stickers_panel.h"

namespace game {

namespace {

using Sound = AudioControler::SoundEffectEnum;

// Medal numbers come in blocks of this size, one block per egg, in the order of the enum's values.
constexpr int kMedalsPerEgg = 3;
constexpr int kTitleScene = 1;
constexpr float kSwingDegrees = 25.3f;
constexpr float kLidUpY = 246.5f;
constexpr float kLidSeconds = 0.8f;
constexpr float kHammerAwaySeconds = 2;
constexpr float kSmashKeepSeconds = 3;
constexpr float kSmashScale = 3;
// An offset from the egg's local position, whereas kHammerAway below is a local position in
// itself.
const eng::Vec3 kHammerOverTheEgg{100, 125, 0};
const eng::Vec3 kHammerAway{1000, 1000, 0};

void LogEvent(const std::string& name) { Singleton<FirebaseAnalyticsManager>::Instance().LogEvent(name); }

}  // namespace

void SmashingTheEggPanel::fields(eng::Fields& f) {
    BasePanel::fields(f);
    f.required("tiezhiTrans", tiezhiTrans);
    f("isClicked", isClicked);
}

// The name is also the egg's node name under "bg", so changing a word here breaks the lookup in
// WireEgg.
std::string SmashingTheEggPanel::ColourName(Egg egg) {
    switch (egg) {
        case Egg::Blue: return "blue";
        case Egg::Yellow: return "yellow";
        case Egg::Green: return "green";
    }
    // Reached only by a value outside the enum.
    return "blue";
}

// An egg with enum value 1 gets first = 3 and draws from 3 to 3 + 3 - 1 = 5. The next egg starts
// at 6, so the blocks do not overlap.
int SmashingTheEggPanel::DrawMedal(Egg egg, eng::Random& random) {
    int first = static_cast<int>(egg) * kMedalsPerEgg;
    return random.range(first, first + kMedalsPerEgg - 1);
}

// The eggs are wired before OfferOnlyTheFreeEgg, which reaches them through ButtonOf and would
// otherwise find empty handles.
void SmashingTheEggPanel::onStart() {
    offer_ = node().addComponent<RewardedOffer>();
    WireEgg(Egg::Blue, blueButton);
    WireEgg(Egg::Yellow, yellowButton);
    WireEgg(Egg::Green, greenButton);
    hammer = node().find("bg/chuizi");
    if (!hammer) eng::log::warning("SmashingTheEggPanel: no hammer \"bg/chuizi\"");
    OfferOnlyTheFreeEgg();
}

// With offers off the blue egg stands alone in the middle of the table, on its stand.
void SmashingTheEggPanel::OfferOnlyTheFreeEgg() {
    auto leftToRight = [](const Choice& a, const Choice& b) { return a.node->localPosition().x < b.node->localPosition().x; };
    std::vector<Choice> eggs, stands;
    // Eggs without a button are left out. Every egg but the blue one is marked locked.
    for (Egg egg : {Egg::Blue, Egg::Yellow, Egg::Green})
        if (eng::Button* button = ButtonOf(egg)) eggs.push_back({&button->node(), egg != Egg::Blue});
    eng::Node* table = node().find("bg");
    // Stands are recognised by the start of their name. Without a table the loop does not run and
    // the list stays empty.
    for (size_t i = 0; table && i < table->childCount(); ++i)
        if (table->child(i)->name().starts_with("Stand")) stands.push_back({table->child(i), false});
    std::sort(eggs.begin(), eggs.end(), leftToRight);
    // Both lists are sorted by x so that equal indexes mean equal places. If the blue egg is
    // second from the left, the second stand stays unlocked and the others take the lock of the
    // egg above them.
    std::sort(stands.begin(), stands.end(), leftToRight);
    // Each egg stands on the stand in its place from the left.
    for (size_t i = 0; i < stands.size() && i < eggs.size(); ++i) stands[i].locked = eggs[i].locked;
    OfferOnlyFreeChoices(eggs);
    OfferOnlyFreeChoices(stands);
}

// The handle is passed by reference, so the lookup fills the panel's own member. A missing egg
// leaves it empty, and ButtonOf then returns null, which its callers test for.
void SmashingTheEggPanel::WireEgg(Egg egg, eng::Handle<eng::Button>& button) {
    std::string path = "bg/" + ColourName(egg);
    eng::Node* found = node().find(path);
    button = found ? found->getComponent<eng::Button>() : nullptr;
    if (!button) {
        eng::log::warning("SmashingTheEggPanel: no egg button \"" + path + "\"");
        return;
    }
    // The egg is bound into the action, so one handler serves all three buttons.
    button->addAction(callback(&SmashingTheEggPanel::OnEggClick, egg));
}

eng::Button* SmashingTheEggPanel::ButtonOf(Egg egg) const {
    switch (egg) {
        case Egg::Blue: return blueButton.get();
        case Egg::Yellow: return yellowButton.get();
        case Egg::Green: return greenButton.get();
    }
    return nullptr;
}

// The blue egg is free; the others ask for a video, and only its reward strikes them.
void SmashingTheEggPanel::OnEggClick(Egg egg) {
    if (isClicked) return;
    if (egg == Egg::Blue) {
        Strike(egg);
        return;
    }
    RewardedOffer* video = offer_.get();
    if (!video) return;
    // isClicked stays false while the video is pending, so the blue egg can still be struck in the
    // meantime. OnEggReward tests the flag again for that reason.
    video->Request("showrewardad_egg", callback(&SmashingTheEggPanel::OnEggReward, egg));
}

// A reward that arrives after another egg was struck grants nothing: one egg a visit.
void SmashingTheEggPanel::OnEggReward(Egg egg) {
    if (isClicked) return;
    LogEvent("finishrewardad_egg");
    Strike(egg);
}

void SmashingTheEggPanel::Strike(Egg egg) {
    if (isClicked) return;
    // Set before the hammer moves, so taps and rewards arriving during the flight are turned away.
    isClicked = true;
    LogEvent("finsh_game");
    GameControler* hub = Ctrl.get();
    double taketime = hub ? static_cast<double>(hub->playingTime) : 0.0;
    Singleton<FirebaseAnalyticsManager>::Instance().LogEvent("smagg_egg", "taketime", taketime);
    // Zeroed only after the time has been read and logged, so the next measurement starts from
    // this blow.
    if (hub) hub->playingTime = 0;

    eng::Button* button = ButtonOf(egg);
    eng::Node* ham = hammer.get();
    // Without a button or a hammer there is nothing to animate, and the blow lands at once so that
    // the medal is still drawn and saved.
    if (!button || !ham) {
        OnHammerHit(egg);
        return;
    }
    // Both nodes are direct children of "bg", so their local positions share one space and can be
    // added. An egg at (-200, 0) brings the hammer to (-100, 125).
    eng::Vec3 target = button->node().localPosition() + kHammerOverTheEgg;
    // The hammer flies over, tilts by 25.3 degrees and swings back to 0. The egg breaks only after
    // the swing back.
    eng::tween::sequence(this)
        .append(eng::tween::moveLocal(ham, target, kHammerFlySeconds))
        .append(eng::tween::rotateLocal(ham, {0, 0, kSwingDegrees}, kHammerSwingSeconds))
        .append(eng::tween::rotateLocal(ham, {0, 0, 0}, kHammerSwingSeconds))
        .appendCallback(callback(&SmashingTheEggPanel::OnHammerHit, egg));
}

// The blow: the egg breaks, the medal is drawn and the sticker is won, kept before the medal shows.
void SmashingTheEggPanel::OnHammerHit(Egg egg) {
    AudioControler::PlaySound(Sound::GetKard, 1);
    GameControler* hub = Ctrl.get();
    // The effect is placed at the hammer, so it needs both the hub and the hammer, and it may
    // still come back null. The rest of the blow does not depend on it.
    if (hub && hammer)
        if (eng::ParticleEffect* smash = hub->ShowParasticalSystem(GameControler::ParType::SmashEgg, hammer.get(), kSmashKeepSeconds))
            smash->node().setLocalScale({kSmashScale, kSmashScale, kSmashScale});

    // Kept in a member because ShowTheMedal picks the picture by it and OpenTheAlbum passes it to
    // the album, both some time later.
    medal_ = DrawMedal(egg, world().random());
    // The save component is looked up on the hub's node. If it is absent the error is logged and
    // the medal is shown anyway.
    SaveControler* save = hub ? hub->node().getComponent<SaveControler>() : nullptr;
    if (save) save->WinSticker(medal_);
    else eng::log::error("SmashingTheEggPanel: no SaveControler; the medal is not kept");
    eng::log::message("这次彩蛋的奖励是：" + std::to_string(medal_));

    eng::Button* button = ButtonOf(egg);
    eng::Node* eggNode = button ? &button->node() : nullptr;
    if (!eggNode) return;
    // Only the image is switched off. The node has to stay active, because the broken egg and
    // "ShowItem" are below it and would vanish with it.
    if (eng::Image* whole = eggNode->getComponent<eng::Image>()) whole->setEnabled(false);
    // The broken egg is found by position, so it must remain the egg's first child.
    if (eng::Node* broken = eggNode->child(0)) broken->setActive(true);
    // Read after WinSticker, so that the number covers the sticker's write. When that write is
    // already durable the medal shows at once, with no routine in between.
    uint64_t stickerWrite = eng::Prefs::shared().latestWrite();
    if (eng::Prefs::shared().durable(stickerWrite)) ShowTheMedal(egg);
    else startRoutine(ShowTheMedalOnceKept(egg, stickerWrite));
}

// Where keeping a write takes a further step (a browser's IndexedDB), the medal waits for it, so
// a medal the child sees is a sticker kept; a sync that never confirms holds it only so long.
eng::Routine SmashingTheEggPanel::ShowTheMedalOnceKept(Egg egg, uint64_t stickerWrite) {
    // A fixed moment on the world clock, worked out once before the wait begins.
    const double giveUpAt = world().clock().time() + kKeptWaitSeconds;
    auto kept = [stickerWrite] { return eng::Prefs::shared().durable(stickerWrite); };
    // The wait ends on whichever comes first, the confirmation or the deadline.
    co_await eng::waitUntil([this, kept, giveUpAt] { return kept() || world().clock().time() >= giveUpAt; });
    // Asked again because the wait does not tell which of the two ended it. The medal is shown
    // either way.
    if (!kept())
        eng::log::error("SmashingTheEggPanel: the sticker was not confirmed kept in time; the medal shows all the same");
    ShowTheMedal(egg);
}

// The lid lifts on the medal, which flies to the sticker spot 2 s later; the hammer goes off the table.
void SmashingTheEggPanel::ShowTheMedal(Egg egg) {
    eng::Button* button = ButtonOf(egg);
    eng::Node* show = button ? button->node().find("ShowItem") : nullptr;
    // By now the sticker has been dealt with, so a missing "ShowItem" costs only the show and the
    // album opens directly.
    if (!show) {
        eng::log::warning("SmashingTheEggPanel: the egg has no \"ShowItem\"");
        OpenTheAlbum();
        return;
    }
    show->setActive(true);
    if (eng::Node* lid = show->find("up")) eng::tween::moveLocalY(lid, kLidUpY, kLidSeconds).owner(this);
    eng::Node* medalNode = show->find("medal");
    if (eng::Image* picture = medalNode ? medalNode->getComponent<eng::Image>() : nullptr) {
        picture->sprite = GetSprite::GetTheSprite("MedalTaster/" + std::to_string(medal_));
        picture->setNativeSize();
    }
    // A handle survives the wait even if the medal node does not. It is empty when there is no
    // medal, and SendMedalToTheSpot then goes straight to the album.
    eng::Handle<eng::Node> flying(medalNode);
    after(kMedalWaitSeconds, &SmashingTheEggPanel::SendMedalToTheSpot, flying);
    offer_card::SpinLight(*this, show->find("light"));
    if (hammer) eng::tween::moveLocal(hammer.get(), kHammerAway, kHammerAwaySeconds).owner(this);
}

// Every way through here ends in OpenTheAlbum, after the flight or at once when the medal or the
// spot is gone.
void SmashingTheEggPanel::SendMedalToTheSpot(eng::Handle<eng::Node> medal) {
    eng::Node* spot = tiezhiTrans.get();
    if (!medal || !spot) {
        OpenTheAlbum();
        return;
    }
    // The flight uses position() and not the local one, because the medal hangs under the egg and
    // the spot need not share that parent.
    eng::tween::move(medal.get(), spot->position(), kMedalFlySeconds).owner(this).onComplete(callback(&SmashingTheEggPanel::OpenTheAlbum));
}

// The album opens on the won sticker; if it cannot open, the visit ends at the title.
void SmashingTheEggPanel::OpenTheAlbum() {
    GameControler* hub = Ctrl.get();
    // Three things can leave album null: no hub, a panel that did not open, or one without a
    // StickersPanel component. All of them end at the title scene.
    BasePanel* opened = hub ? hub->OpenPanel(GamePanel::StickersPanel) : nullptr;
    StickersPanel* album = opened ? opened->node().getComponent<StickersPanel>() : nullptr;
    if (!album) {
        eng::log::warning("SmashingTheEggPanel: the sticker album did not open; back to the title");
        world().loadScene(kTitleScene);
        return;
    }
    album->OnFinalyClick(medal_);
    // The base close is named outright because this class's own Close goes home, which would take
    // the child away from the album.
    BasePanel::Close();
}

// The close button leaves the visit through GoHome; without that button nothing happens.
void SmashingTheEggPanel::Close() {
    if (eng::Button* x = closeButton.get()) GoHome(x->node());
}

}  // namespace game
