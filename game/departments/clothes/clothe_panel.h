// The clothes department: a dressing corner with three garments and two pairs of shoes beside a
// child. The wanted kind flies onto the child, who dresses up; the other kind gets a head shake.
// One garment and one pair are free; the other three are unlocked for one try by a rewarded video.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/base/object.h"
#include "game/ads/rewarded_offer.h"
#include "game/panels/department_panel.h"

namespace eng {
class Armature;
class Button;
class Node;
}  // namespace eng

namespace game {

// On the root of "UIPanel/ClothesPanel" (and its tablet variant).
class ClothePanel final : public DepartmentPanel {
    ENG_COMPONENT(ClothePanel)
public:
    static constexpr int kItemCount = 5;
    static constexpr float kDressSeconds = 0.8f;          // the item's flight onto the child
    static constexpr float kClothesDoneSeconds = 3.71f;   // from the right tap to the report and close
    static constexpr float kShoesDoneSeconds = 3.67f;
    static constexpr float kHeadShakeSeconds = 2.0f;
    static constexpr int kChosenSortingOrder = 20;        // a chosen item is drawn above the rest

    ClothePanel() : DepartmentPanel(GamePanel::ClothesPanel) {}

    bool isNeedBuyClothes = true;
    std::vector<eng::Handle<eng::Button>> clothesButton;  // the five items, in item order
    int clickInddx = 0;                                   // the item waiting for a video
    std::vector<eng::Handle<eng::Node>> clotheTransforms; // where (and at what scale) each item ends on the child
    eng::Handle<eng::Armature> playerInClothes;           // the child; the first armature under the panel

    void fields(eng::Fields& f) override;

    // A tap on item `index`: the free ones are judged at once, the others after a watched video.
    void OnClothesClick(int index);
    // Judges item `index`, which the child may have.
    void CallBack(int index);
    // Plays the child's animation `index` (0-4 the items' dressing, 5 idle, 6 head shake).
    void ShowPlayerAnimation(int index);

    static bool IsFree(int index) { return index == 0 || index == kItemCount - 1; }
    static bool IsClothes(int index) { return index <= 2; }
    static std::string AnimationName(int index);

private:
    void StartGame() override;
    void ShowSucceedTakeClothes(int index);
    void ClickError();
    // With offers off only the free garment and the free pair are on offer.
    void OfferOnlyFreeItems();

    eng::Handle<RewardedOffer> offer_;
};

}  // namespace game
