// The hamburger counter: three wanted fillings are shown; a tap on a wanted one flies it above the
// burger, from where it drops onto the stack under physics and the burger wobbles; any other filling
// bounces off, the screen flashes red and the chef shakes his head. When the three are on, the top
// bun drops, the chef cheers and the burger is bought.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/base/object.h"
#include "game/panels/department_panel.h"

namespace eng {
class Armature;
class Button;
class FadeGroup;
class Image;
class Node;
}  // namespace eng

namespace game {

// On the root of "UIPanel/HamburgerPanel" (and its tablet variant).
class HamburgerPanel final : public DepartmentPanel {
    ENG_COMPONENT(HamburgerPanel)
public:
    HamburgerPanel() : DepartmentPanel(GamePanel::HamburgerPanel) {}

    static constexpr int kParts = 8;
    static constexpr float kAboveStackY = 300;  // where a wanted filling waits before it drops, in the stack's space
    static constexpr float kNoHitDistance = 10;  // world units, when the ray down meets nothing
    // Fillings and the bun fall at four times the world's gravity, so a fall of d world units takes
    // about sqrt(d / 19.6) s: the wobble and the sound come 0.2 s after the landing.
    static constexpr float kFallGravityScale = 4;
    static constexpr float kLandingDivisor = 19.6f;
    static constexpr const char* kCheer = "newAnimation_wanchengdanga";
    static constexpr const char* kShakeHead = "newAnimation_yaotou";
    static constexpr const char* kIdle = "newAnimation_huanchong";

    std::vector<eng::Handle<eng::Image>> needImage;  // the wanted pictures still missing, in list order
    std::vector<int> needBuyFood = {0, 0, 0};        // their part indices
    std::vector<eng::Handle<eng::Node>> foodButtonsTransforms;  // the food buttons' nodes, by part
    std::vector<eng::Handle<eng::Button>> foodButtons;          // by part; child 0 is the filling
    eng::Handle<eng::Armature> player;              // the chef
    eng::Handle<eng::Node> haumberTrans;            // the stack: placed fillings become its children
    eng::Handle<eng::Node> haumberUpTrans;          // the top bun

    void fields(eng::Fields& f) override;

    // A tap on the food button of part `index`; one piece is in flight at a time.
    void OnButtonClick(int index);
    // The button of the first still-missing filling; none once the burger is complete.
    eng::Node* getCorrectTransform() override;

    // The distance the last wanted filling had to fall when it was let go (world units).
    float lastDropDistance() const { return lastDropDistance_; }
    const std::vector<int>& missing() const { return needBuyFood; }

private:
    void StartGame() override;
    void InitTheNeedBuy();
    void DoShakeScale();
    void OpenTapsWhenIdle();
    void PieceDone();
    void FlyAboveTheStack(int index, eng::Node& piece);
    void DropOntoTheStack(eng::Handle<eng::Node> piece, int index);
    void BounceBack(eng::Node& piece);
    void ShowSucceed(int clickIndex);
    void DropTheTopBun();
    void CompleteSucceed();
    void ShowHappy();
    void ShowError();
    void PlayReaction(const char* animation);
    // Gives `node` a body (kFallGravityScale) and a box as wide as its rectangle and half as tall: it
    // falls. The box is centred, or with boxDown 1 the lower half of the rectangle.
    static void MakeItFall(eng::Node& node, float boxDown);

    float lastDropDistance_ = 0;
    bool isComplete_ = false;
    bool inFlight_ = false;  // a tapped piece has not yet landed or come back to its button
};

}  // namespace game
