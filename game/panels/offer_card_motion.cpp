// The offer cards' shared motion.
#include "game/panels/offer_card_motion.h"

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace game::offer_card {

namespace {
// Builds three tween sequences that repeat without end, each made for the owner component passed
// in. Every function does nothing for a null node and marks the node as ambient motion before it
// starts.
constexpr float kButtonSmall = 0.9f;
constexpr float kButtonBig = 1.2f;
constexpr float kButtonPulseSeconds = 0.45f;
constexpr float kLightQuarterSeconds = 0.75f;
constexpr float kStarBig = 1.3f;
constexpr float kStarSmall = 0.8f;
constexpr float kStarBeatSeconds = 0.25f;
}  // namespace

void PulseWatchButton(const eng::Component& owner, eng::Node* button) {
    if (!button) return;
    button->setAmbientMotion(true);
    // Starts at the size the second half of the pulse ends on, so the loop has no jump where it
    // begins again.
    button->setLocalScale({kButtonSmall, kButtonSmall, kButtonSmall});
    eng::tween::sequence(&owner)
        .append(eng::tween::scale(button, kButtonBig, kButtonPulseSeconds).ease(eng::Ease::Linear))
        .append(eng::tween::scale(button, kButtonSmall, kButtonPulseSeconds).ease(eng::Ease::Linear))
        .loops(-1);
}

void SpinLight(const eng::Component& owner, eng::Node* rays) {
    if (!rays) return;
    rays->setAmbientMotion(true);
    eng::SequenceRef spin = eng::tween::sequence(&owner);
    // The angles are running totals; 360 looks the same as 0, so the restart after 3 s does not
    // show.
    for (float degrees : {90.0f, 180.0f, 270.0f, 360.0f})
        spin.append(eng::tween::rotate(rays, {0, 0, degrees}, kLightQuarterSeconds, eng::RotateMode::Beyond360)
                        .ease(eng::Ease::Linear));
    spin.loops(-1);
}

void TwinkleStars(const eng::Component& owner, eng::Node* stars) {
    if (!stars) return;
    stars->setAmbientMotion(true);
    eng::SequenceRef twinkle = eng::tween::sequence(&owner);
    for (size_t i = 0; i < stars->childCount(); ++i) {
        eng::Node* star = stars->child(i);
        float y = star->localScale().y;
        // Inserting at fixed times makes the stars beat together, where append would play them one
        // after another. A star of y scale 0.5 goes to 0.65, then 0.4.
        twinkle.insert(0, eng::tween::scale(star, y * kStarBig, kStarBeatSeconds));
        twinkle.insert(kStarBeatSeconds, eng::tween::scale(star, y * kStarSmall, kStarBeatSeconds));
    }
    twinkle.loops(-1);
}

}  // namespace game::offer_card
