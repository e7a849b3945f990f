// The eng::tween calls: check the target, find its world, make the tween.
#include "engine/tween/tween.h"

#include <string>

#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/scene/rect_size.h"

namespace eng::tween {
namespace {

// Makes the tween on a live target; inert for a missing or destroyed one.
template <class Target>
TweenRef start(Target* target, TweenSetup setup, const char* call) {
    // The null test has to come first, since alive(), id() and world() are all reached through the
    // pointer.
    if (!target) {
        log::warning(std::string("tween::") + call + ": no target; nothing tweened");
        return {};
    }
    // Unlike a null target, a destroyed one gives its empty ref without a warning.
    if (!target->alive()) return {};
    // The tween keeps the target's id, not a pointer. It must be filled in before create, which
    // copies the setup into the pooled tween.
    setup.target = target->id();
    Tweens& tweens = target->world().tweens();
    return TweenRef(&tweens, tweens.create(setup));
}

// Fills the fields that property tweens share. shortestRotation stays true and shake keeps its
// defaults, so a caller that needs other values changes the result before handing it to start.
TweenSetup setup(Property property, PropertyValue to, float duration) {
    TweenSetup s;
    s.property = property;
    s.to = to;
    s.duration = duration;
    return s;
}

template <class Owner>
SequenceRef startSequence(const Owner* owner) {
    if (!owner) {
        log::warning("tween::sequence: no owner; nothing made");
        return {};
    }
    if (!owner->alive()) return {};
    Tweens& tweens = owner->world().tweens();
    // createSequence stores this id as both target and owner, which is how kill and isTweening on
    // the owner find the sequence.
    return SequenceRef(&tweens, tweens.createSequence(owner->id()));
}

template <class Target>
int killTarget(const Target* target, bool complete) {
    // A null or destroyed target counts as nothing stopped, without a warning; the test also
    // guards the world() call below.
    if (!target || !target->alive()) return 0;
    return target->world().tweens().killTarget(target->id(), complete);
}

template <class Target>
bool tweening(const Target* target) {
    // The order of the tests matters: world() is reached only for a target that is neither null
    // nor destroyed.
    return target && target->alive() && target->world().tweens().isTweening(target->id());
}

template <class Target>
bool tweening(const Target* target, std::string_view id) {
    return target && target->alive() && target->world().tweens().isTweening(target->id(), id);
}

}  // namespace

TweenRef move(Node* node, Vec3 target, float duration) {
    return start(node, setup(Property::Position, PropertyValue::of(target), duration), "move");
}

TweenRef moveLocal(Node* node, Vec3 target, float duration) {
    return start(node, setup(Property::LocalPosition, PropertyValue::of(target), duration), "moveLocal");
}

TweenRef moveLocalX(Node* node, float x, float duration) {
    return start(node, setup(Property::LocalX, PropertyValue::of(x), duration), "moveLocalX");
}

TweenRef moveLocalY(Node* node, float y, float duration) {
    return start(node, setup(Property::LocalY, PropertyValue::of(y), duration), "moveLocalY");
}

TweenRef rotateLocal(Node* node, Vec3 degrees, float duration, RotateMode mode) {
    TweenSetup s = setup(Property::LocalRotation, PropertyValue::of(degrees), duration);
    // The flag defaults to true, so Beyond360 has to clear it here. Once cleared, 350 to 20 turns
    // back through 330 degrees instead of going up by 30.
    s.shortestRotation = mode == RotateMode::Shortest;
    return start(node, s, "rotateLocal");
}

TweenRef rotate(Node* node, Vec3 degrees, float duration, RotateMode mode) {
    TweenSetup s = setup(Property::Rotation, PropertyValue::of(degrees), duration);
    s.shortestRotation = mode == RotateMode::Shortest;
    return start(node, s, "rotate");
}

TweenRef scale(Node* node, float uniform, float duration) {
    // The single factor is spread over the axes, so 1.2 is stored as (1.2, 1.2, 1.2, 0).
    return start(node, setup(Property::Scale, PropertyValue::of(Vec3{uniform, uniform, uniform}), duration), "scale");
}

TweenRef scale(Node* node, Vec3 target, float duration) {
    return start(node, setup(Property::Scale, PropertyValue::of(target), duration), "scale");
}

TweenRef scaleX(Node* node, float x, float duration) {
    return start(node, setup(Property::ScaleX, PropertyValue::of(x), duration), "scaleX");
}

TweenRef scaleY(Node* node, float y, float duration) {
    return start(node, setup(Property::ScaleY, PropertyValue::of(y), duration), "scaleY");
}

TweenRef shakeScale(Node* node, float duration, float strength, int vibrato, float randomness) {
    // The end value is left at four zeros; what the shake does is described by s.shake below.
    TweenSetup s = setup(Property::ShakeScale, {}, duration);
    if (vibrato < 1) {
        log::warning("tween::shakeScale: vibrato below 1; using 1");
        vibrato = 1;
    }
    // Written as a negated range so that NaN, which fails both comparisons, is caught too. The
    // line that clamps then gives 180 for 200, and 0 for -5 or NaN.
    if (!(randomness >= 0 && randomness <= 180)) {
        log::warning("tween::shakeScale: randomness outside 0..180 degrees; clamped");
        randomness = randomness > 180 ? 180 : 0;
    }
    // The seed is only 0 at this point, because the manager draws shake directions from the
    // world's Random. Strength is passed on unchecked.
    s.shake = {strength, vibrato, randomness, 0};
    return start(node, s, "shakeScale");
}

TweenRef fade(Image* image, float alpha, float duration) {
    return start(image, setup(Property::ImageAlpha, PropertyValue::of(alpha), duration), "fade");
}

TweenRef fade(FadeGroup* group, float alpha, float duration) {
    return start(group, setup(Property::GroupAlpha, PropertyValue::of(alpha), duration), "fade");
}

TweenRef color(Image* image, Color target, float duration) {
    return start(image, setup(Property::ImageColor, PropertyValue::of(target), duration), "color");
}

TweenRef size(RectSize* rect, Vec2 target, float duration) {
    return start(rect, setup(Property::RectSize, PropertyValue::of(target), duration), "size");
}

SequenceRef sequence(const Node* owner) { return startSequence(owner); }
SequenceRef sequence(const Component* owner) { return startSequence(owner); }

int kill(const Node* target, bool complete) { return killTarget(target, complete); }
int kill(const Component* target, bool complete) { return killTarget(target, complete); }

int killById(std::string_view id, bool complete) {
    World* world = World::current();
    if (!world) {
        log::warning("tween::killById: no world");
        return 0;
    }
    // From here on it is the same as the overload that takes a world, so both follow one matching
    // rule.
    return killById(*world, id, complete);
}

int killById(World& world, std::string_view id, bool complete) { return world.tweens().killByName(id, complete); }

bool isTweening(const Node* target) { return tweening(target); }
bool isTweening(const Component* target) { return tweening(target); }
bool isTweening(const Node* target, std::string_view id) { return tweening(target, id); }
bool isTweening(const Component* target, std::string_view id) { return tweening(target, id); }

bool isTweeningId(std::string_view id) {
    World* world = World::current();
    // Having no current world simply means that nothing is tweening, so this answers false without
    // the warning that killById gives.
    return world && world->tweens().isTweeningName(id);
}

}  // namespace eng::tween
