// The egg machine: the child feeds the ticket into the slot, turns the handle, the drum spins and an
// egg rolls out; then egg smashing opens.
#pragma once

#include "engine/scene/fields.h"
#include "engine/base/object.h"
#include "game/panels/base_panel.h"
#include "game/panels/hint_timer.h"

namespace eng {
class Button;
class Image;
class Node;
}  // namespace eng

namespace game {

// On the root of "UIPanel/RoleEggsPanel". The template holds "EggHolder" (the drum, trigger
// "Rotate") and "ShowEggImage" (the egg coming out, trigger "ShowEgg"), each with a keyframe animator.
class SmashEggsPanel final : public BasePanel {
    ENG_COMPONENT(SmashEggsPanel)
public:
    static constexpr float kTipsSeconds = 6;
    static constexpr float kSpinSeconds = 5.317f;   // the drum's turn
    static constexpr float kEggOutSeconds = 3;      // the egg rolling out
    static constexpr eng::Vec2 kTicketSize{130.6352f, 213.7667f};
    static constexpr eng::Vec3 kBelowTheSlot{-110.9f, 343, 0};
    static constexpr eng::Vec3 kInTheSlot{-110.9f, 600, 0};
    static constexpr float kHandleDownY = -33;

    eng::Handle<eng::Image> roleImage;     // the handle; tappable once the ticket is in
    eng::Handle<eng::Button> ticketButton; // the ticket

    void fields(eng::Fields& f) override;
    void onStart() override;
    void onPhysics(float dt) override;
    // The visit ends: home, as from the shop floor (the second tap when the grown-ups ask for it).
    void Close() override;

    bool isTicketWaiting() const { return isCanClickEggKard; }
    bool isHandleWaiting() const { return isCanClickButton; }

private:
    void OnTicketClick();
    void OnTicketIn();
    void OnEggRole();
    void ShowEggResult();
    void OpenEggSmashing();
    const eng::Node* HintTarget() const;

    bool isCanClickEggKard = false;
    bool isCanClickButton = false;
    HintTimer tips_{kTipsSeconds};
};

}  // namespace game
