// The cake bakery: the child builds a cake in five steps (bottom, outside, top, box, ribbon), each
// a row of four options on a tray beside the table. No choice is wrong; some options are unlocked
// by a rewarded video. The chosen box and ribbon are kept for the visit, so the cart shows them.
#pragma once

#include <vector>

#include "engine/scene/fields.h"
#include "engine/base/object.h"
#include "engine/time/routine.h"
#include "game/ads/rewarded_offer.h"
#include "game/panels/department_panel.h"

namespace eng {
class Armature;
class Button;
class Node;
}  // namespace eng

namespace game {

// On the root of "UIPanel/CakePanel" (and its tablet variant).
class CakePanel final : public DepartmentPanel {
    ENG_COMPONENT(CakePanel)
public:
    // The five steps, in building order.
    enum class ButtonType : int { DaoGaoDi = 0, DaoGaoWai = 1, DaoGaoShang = 2, Box = 3, BoxDai = 4 };
    static constexpr int kSteps = 5;
    static constexpr int kOptions = 4;
    static constexpr float kTrayInX = 400;
    static constexpr float kTrayOutX = 713;
    static constexpr float kTraySeconds = 0.8f;
    static constexpr float kToTableSeconds = 1.0f;
    static constexpr float kPlaceSeconds = 0.35f;

    CakePanel() : DepartmentPanel(GamePanel::CakePanel) {}

    eng::Handle<eng::Node> mainTableTransform;  // the cake is built on it; placed options become its children
    eng::Handle<eng::Node> cakeUpTrans;         // where the cake's top goes
    eng::Handle<eng::Node> boxUpTrans;          // the closed box's lid, one hidden ribbon child per option
    eng::Handle<eng::Button> clickButton;       // the option tapped last
    ButtonType BTP = ButtonType::DaoGaoDi;      // the step and option waiting for a video
    int bix = 0;
    eng::Handle<eng::Node> rightTrans;          // the tray of rows
    std::vector<eng::Handle<eng::Node>> buttonParents;  // the five rows; only the current step's is active
    std::vector<eng::Handle<eng::Button>> daogaoDiButtons, dangaoWaiButtons, dangaoShangButtons, dangaoHeButtons,
        dangaoDaiButtons;
    eng::Handle<eng::Armature> player;          // the baker, under the child "Players"

    void fields(eng::Fields& f) override;

    // A tap on option `buttonIndex` of step `buttonType`.
    void OnButtonClick(ButtonType buttonType, int buttonIndex);
    // Places the option (the step's own moves), then cheers and brings the next row.
    void PlayContinue(ButtonType buttonType, int buttonIndex);

    // Whether option `index` of `step` needs a rewarded video.
    static bool NeedsVideo(ButtonType step, int index);

private:
    void StartGame() override;
    std::string WantedSprite() const override;
    const std::vector<eng::Handle<eng::Button>>& Options(ButtonType step) const;
    eng::Routine ButtonClickContinue(ButtonType buttonType, int buttonIndex);
    void ChangeRight(int nextClickType);
    void ShowEffect();
    void ShowHappy();
    void Victory();
    void OnVideoGaveNothing();
    eng::Node* TableChild(size_t index) const;

    eng::Handle<RewardedOffer> offer_;
};

}  // namespace game
