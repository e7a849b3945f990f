// The dressing corner: taps, videos for the paid items, dressing up and the head shake.
#include "game/departments/clothes/clothe_panel.h"

#include <array>
#include <string_view>

#include "engine/anim/armature.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/drawing_layer.h"
#include "game/ads/firebase_analytics_manager.h"
#include "game/core/audio_controler.h"
#include "game/core/invoke_tool.h"
#include "game/core/model.h"
#include "game/core/singleton.h"
#include "game/hub/game_controler.h"
#include "game/panels/free_choices.h"

namespace game {

namespace {
using Sound = AudioControler::SoundEffectEnum;

// The child's animations by number: the five items' dressing, then idle and the head shake.
constexpr std::array<std::string_view, 7> kAnimations = {
    "newAnimation_huanzhuang2", "newAnimation_huanzhuang3", "newAnimation_huanzhuang1", "newAnimation_huanxie2",
    "newAnimation_huanxie1",    "newAnimation_huanchong",   "newAnimation_yaotou"};
// Positions in kAnimations right after the five dressing entries, 0 to 4; another item there would
// shift both numbers.
constexpr int kIdle = 5;
constexpr int kHeadShake = 6;
constexpr float kRightFadeSeconds = 0.2f;  // the success overlay's fade, before the report's wait
}  // namespace

// 3 gives "newAnimation_huanxie2"; a number outside the table, such as -1 or 7, gives an empty
// string.
std::string ClothePanel::AnimationName(int index) {
    return index >= 0 && index < static_cast<int>(kAnimations.size()) ? std::string(kAnimations[static_cast<size_t>(index)])
                                                                       : std::string();
}

void ClothePanel::fields(eng::Fields& f) {
    DepartmentPanel::fields(f);
    f("isNeedBuyClothes", isNeedBuyClothes);
    f("clothesButton", clothesButton);
    f("clickInddx", clickInddx);
    f("clotheTransforms", clotheTransforms);
    f("playerInClothes", playerInClothes);
}

void ClothePanel::StartGame() {
    OpenTaps();
    // Overwrites the value from the fields: a needBuyId of 0 asks for a garment, and other numbers
    // ask for shoes.
    isNeedBuyClothes = needBuyId == 0;
    offer_ = node().addComponent<RewardedOffer>();
    if (clothesButton.size() != kItemCount || clotheTransforms.size() != kItemCount)
        eng::log::error(node().name() + ": needs " + std::to_string(kItemCount) + " clothesButton and clotheTransforms");
    for (size_t i = 0; i < clothesButton.size(); ++i) {
        eng::Button* button = clothesButton[i].get();
        if (!button) continue;
        int index = static_cast<int>(i);
        // The position in the list is bound in as the item number, which also selects the dressing
        // animation and the target place.
        button->addAction(callback(&ClothePanel::OnClothesClick, index));
    }
    OfferOnlyFreeItems();
    // Has to come before the idle call, because ShowPlayerAnimation plays nothing while this
    // handle is empty.
    playerInClothes = node().getComponentInChildren<eng::Armature>();
    ShowPlayerAnimation(kIdle);
}

// The garments in one row, the shoes in the other.
void ClothePanel::OfferOnlyFreeItems() {
    // Split in two so that OfferOnlyFreeChoices handles each kind on its own. A missing button
    // still gets an entry, with a null node.
    std::vector<Choice> garments, shoes;
    for (size_t i = 0; i < clothesButton.size(); ++i) {
        eng::Button* button = clothesButton[i].get();
        int index = static_cast<int>(i);
        (IsClothes(index) ? garments : shoes).push_back({button ? &button->node() : nullptr, !IsFree(index)});
    }
    OfferOnlyFreeChoices(garments);
    OfferOnlyFreeChoices(shoes);
}

void ClothePanel::ShowPlayerAnimation(int index) {
    std::string name = AnimationName(index);
    eng::log::message("播放动画：" + name);
    if (eng::Armature* child = playerInClothes.get()) child->play(name, -1);
}

// Closes the taps before anything else, so a second item cannot be chosen while a video or a
// reaction is running. Once something is bought, taps are ignored even if the switch is open.
void ClothePanel::OnClothesClick(int index) {
    if (!TapsOpen() || isBought()) return;
    CloseTaps();
    if (IsFree(index)) {
        CallBack(index);
        return;
    }
    // Remembered for the grant, which reads it when the video pays out, not at the tap.
    clickInddx = index;
    RewardedOffer* offer = offer_.get();
    auto grant = whileAlive<ClothePanel>([](ClothePanel& panel) {
        panel.CallBack(panel.clickInddx);
        Singleton<FirebaseAnalyticsManager>::Instance().LogEvent("finishrewardad_clothe");
    });
    auto gaveNothing = callback(&ClothePanel::OpenTaps);
    // No video will start in these cases, so no callback would reopen the taps.
    if (!offer || offer->Request("showrewardad_clothe", grant, gaveNothing) == RewardedOffer::Answer::NotLoaded) OpenTaps();
}

// Where free items and watched videos meet: the item is judged the same way whichever path brought
// it.
void ClothePanel::CallBack(int index) {
    if (index < 0 || index >= static_cast<int>(clothesButton.size())) return;
    AudioControler::PlaySound(Sound::ItemFlying, 1);
    eng::Button* item = clothesButton[static_cast<size_t>(index)].get();
    if (!item) return;
    if (eng::DrawingLayer* layer = item->node().getComponent<eng::DrawingLayer>()) layer->sortingOrder = kChosenSortingOrder;
    // Compares kinds, not particular items: a shoe while shoes are wanted gives false == false and
    // is right, a shoe while a garment is wanted is wrong.
    if (IsClothes(index) == isNeedBuyClothes)
        ShowSucceedTakeClothes(index);
    else
        ClickError();
}

void ClothePanel::ShowSucceedTakeClothes(int index) {
    CloseTaps();
    if (GameControler* hub = Ctrl.get(); hub && hub->model) hub->model->clothesWorn = index;  // the shopper wears it
    eng::Node* item = &clothesButton[static_cast<size_t>(index)]->node();
    // Without a target place the item does not fly, but the child is still dressed and the result
    // reported.
    if (eng::Node* place = clotheTransforms[static_cast<size_t>(index)].get()) {
        eng::Handle<eng::Node> flying(item);
        // The scale is inserted at time 0, beside the move, and both last kDressSeconds; the
        // callback is appended, so the item goes once it has arrived.
        eng::tween::sequence(this)
            .append(eng::tween::move(item, place->position(), kDressSeconds))
            .insert(0, eng::tween::scale(item, place->localScale(), kDressSeconds))
            .appendCallback([flying] {
                if (eng::Node* dressed = flying.get()) dressed->destroy();  // the child wears it now
            });
    }
    // The item number doubles as the animation number, which is why the dressing entries of
    // kAnimations must keep the item order.
    ShowPlayerAnimation(index);
    // Has to be at least kRightFadeSeconds, or the delay computed below turns negative.
    float done = isNeedBuyClothes ? kClothesDoneSeconds : kShoesDoneSeconds;
    JudgeRight({.reportDelay = done - kRightFadeSeconds, .closeAfterReport = 0});  // reported and closed `done` s after the tap
}

// The taps closed by OnClothesClick stay closed through the head shake; afterwards the child idles
// again and may try another item.
void ClothePanel::ClickError() {
    JudgeWrong();
    ShowPlayerAnimation(kHeadShake);
    startRoutine(InvokeTool::InvokeMethord(kHeadShakeSeconds, [this] {
        ShowPlayerAnimation(kIdle);
        OpenTaps();
    }));
}

}  // namespace game
