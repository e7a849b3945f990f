// One hand press: instantiate, place, press, destroy.
#include "game/panels/show_hind_click_class.h"

#include "engine/base/log.h"
#include "engine/resources/template.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace game {

namespace {
constexpr float kHalfPress = ShowHindClickClass::kPressSeconds / 2;
constexpr float kPressedScale = 0.8f;
constexpr float kPressedAngle = 20.0f;
}  // namespace

eng::Node* ShowHindClickClass::ClickGruid(eng::Vec2 position, eng::Node* parent) {
    if (!parent || !parent->alive()) {
        eng::log::warning("ShowHindClickClass: no parent for the guide hand");
        return nullptr;
    }
    eng::Node* hand = eng::instantiate(parent->world(), "Hind", parent);
    if (!hand) {
        eng::log::error("ShowHindClickClass: the \"Hind\" template could not be made");
        return nullptr;
    }
    hand->setAsLastSibling();
    // Set after parenting and in world units, matching the world position the guide stores, so the
    // parent's own place does not shift the press.
    hand->setPosition({position.x, position.y, 0});

    eng::Handle<eng::Node> pressed(hand);
    // The appended scales run one after the other; the inserted turns start at 0 and kHalfPress
    // and so run beside them. The hand shrinks and tilts in the first half and recovers in the
    // second.
    eng::tween::sequence(hand)
        .append(eng::tween::scale(hand, kPressedScale, kHalfPress))
        .insert(0, eng::tween::rotateLocal(hand, {0, 0, kPressedAngle}, kHalfPress))
        .append(eng::tween::scale(hand, 1.0f, kHalfPress))
        .insert(kHalfPress, eng::tween::rotateLocal(hand, {0, 0, 0}, kHalfPress))
        .onComplete([pressed] {
            if (eng::Node* done = pressed.get()) done->destroy();
        });
    // The sequence destroys the hand when the press ends, so a caller that keeps it longer needs a
    // handle, as the completion step itself uses.
    return hand;
}

}  // namespace game
