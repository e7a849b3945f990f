// The egg machine: ticket, handle, spin, egg.
#include "game/rewards/smash_eggs_panel.h"

#include "engine/anim/keyframe_animator.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/scene/rect_size.h"
#include "game/core/audio_controler.h"
#include "game/core/invoke_tool.h"
#include "game/grownups/go_home.h"
#include "game/hub/game_controler.h"

namespace game {

namespace {
using Sound = AudioControler::SoundEffectEnum;
constexpr float kTicketFadeSeconds = 0.5f;
constexpr float kTicketStepSeconds = 1;
constexpr float kHandleSeconds = 0.5f;
}  // namespace

// The handle and the ticket are required because later code dereferences both without a test. The
// two flags are fields too, but onStart sets isCanClickEggKard to true whatever was loaded.
void SmashEggsPanel::fields(eng::Fields& f) {
    BasePanel::fields(f);
    f.required("roleImage", roleImage);
    f.required("ticketButton", ticketButton);
    f("isCanClickEggKard", isCanClickEggKard);
    f("isCanClickButton", isCanClickButton);
}

void SmashEggsPanel::onStart() {
    isCanClickEggKard = true;
    eng::Node& paper = ticketButton->node();
    if (eng::Image* image = paper.getComponent<eng::Image>()) {
        // White comes first because assigning a colour also replaces the alpha; the other way
        // round would undo the 0 the fade starts from.
        image->color = eng::Color::white();
        image->setAlpha(0);
        eng::tween::fade(image, 1, kTicketFadeSeconds).owner(this);
    }
    ticketButton->addAction(callback(&SmashEggsPanel::OnTicketClick));
}

// The ticket takes one tap: it shrinks to the slot's width, goes to the slot and slides in.
void SmashEggsPanel::OnTicketClick() {
    if (!isCanClickEggKard) return;
    isCanClickEggKard = false;
    eng::Node* paper = &ticketButton->node();
    // The resize runs beside the sequence and lasts as long as its first move, 1 s. The ticket
    // therefore has its final size before it slides from y 343 to y 600 during the next second.
    if (eng::RectSize* rect = paper->getComponent<eng::RectSize>()) eng::tween::size(rect, kTicketSize, kTicketStepSeconds).owner(this);
    eng::tween::sequence(this)
        .append(eng::tween::moveLocal(paper, kBelowTheSlot, kTicketStepSeconds))
        .append(eng::tween::moveLocal(paper, kInTheSlot, kTicketStepSeconds))
        .appendCallback(callback(&SmashEggsPanel::OnTicketIn));
}

// Runs 2 s after the tap, when both moves are done. The handle gets its action only here, so
// earlier taps on it do not reach OnEggRole.
void SmashEggsPanel::OnTicketIn() {
    isCanClickButton = true;
    eng::Node& handle = roleImage->node();
    eng::Button* button = handle.getComponent<eng::Button>();
    if (!button) button = handle.addComponent<eng::Button>();
    button->addAction(callback(&SmashEggsPanel::OnEggRole));
}

// The flag is cleared and the action removed, so the handle turns once per ticket.
void SmashEggsPanel::OnEggRole() {
    if (!isCanClickButton) return;
    AudioControler::PlaySound(Sound::OnComplete, 1);
    AudioControler::PlaySound(Sound::RoleTheEgg, 1);
    isCanClickButton = false;
    eng::Node& handle = roleImage->node();
    if (eng::Button* button = handle.getComponent<eng::Button>()) button->removeAllActions();
    eng::tween::moveLocalY(&handle, kHandleDownY, kHandleSeconds).owner(this);
    eng::Node* drum = node().find("EggHolder");
    eng::KeyframeAnimator* spin = drum ? drum->getComponent<eng::KeyframeAnimator>() : nullptr;
    if (spin) spin->setTrigger("Rotate");
    else eng::log::warning("SmashEggsPanel: no animated \"EggHolder\" to spin");
    // The next step is timed by kSpinSeconds and not by the animator, so the game goes on even
    // when the drum is missing. The constant has to match the length of the "Rotate" animation.
    after(kSpinSeconds, &SmashEggsPanel::ShowEggResult);
}

void SmashEggsPanel::ShowEggResult() {
    eng::Node* egg = node().find("ShowEggImage");
    eng::KeyframeAnimator* out = egg ? egg->getComponent<eng::KeyframeAnimator>() : nullptr;
    if (out) out->setTrigger("ShowEgg");
    else eng::log::warning("SmashEggsPanel: no animated \"ShowEggImage\" to roll out");
    // Also a plain timer: egg smashing opens 5.317 + 3 = 8.317 s after the handle is tapped.
    after(kEggOutSeconds, &SmashEggsPanel::OpenEggSmashing);
}

// Egg smashing opens first; the machine goes even if it was refused (one may be open already).
void SmashEggsPanel::OpenEggSmashing() {
    if (GameControler* hub = Ctrl.get()) hub->OpenPanel(GamePanel::SmashingTheEggPanel);
    // The node is destroyed directly because this panel's Close would take the child home.
    node().destroy();
}

// Follows the order of play: the ticket while it waits, then the handle. It gives null while
// something is moving, so the hint timer gets no target then.
const eng::Node* SmashEggsPanel::HintTarget() const {
    if (isCanClickEggKard) return &ticketButton->node();
    if (isCanClickButton) return &roleImage->node();
    return nullptr;
}

void SmashEggsPanel::onPhysics(float dt) { tips_.Tick(dt, HintTarget(), node()); }

// Leaving goes through GoHome, which needs the close button's node; without that button the call
// does nothing.
void SmashEggsPanel::Close() {
    if (eng::Button* x = closeButton.get()) GoHome(x->node());
}

}  // namespace game
