// A pulse: a node's scale goes up, down below its rest size and back, one step after the other with
// the default easing. Wanted pictures, list icons and arrows all pulse this way; only the sizes and
// times differ.
#pragma once

#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace eng {
class Node;
}

namespace eng::tween {

struct PulseStep {
    float factor;   // of the rest scale
    float seconds;
};

struct Pulse {
    PulseStep up;
    PulseStep down;
    PulseStep back;  // usually factor 1: home again
};

// Appends `times` pulses of `target` around the scale `rest` to `sequence` and answers it.
SequenceRef appendPulse(SequenceRef sequence, Node* target, Vec3 rest, const Pulse& shape, int times = 1);

// Plays `times` pulses of `target` around `rest` as a sequence owned by `owner` (a node or a
// component), so it ends with the owner and is-tweening queries on the owner see it.
template <class Owner>
SequenceRef pulse(const Owner* owner, Node* target, Vec3 rest, const Pulse& shape, int times = 1) {
    return appendPulse(sequence(owner), target, rest, shape, times);
}

}  // namespace eng::tween
