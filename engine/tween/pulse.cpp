// Pulses as tween sequences.
#include "engine/tween/pulse.h"

namespace eng::tween {

SequenceRef appendPulse(SequenceRef sequence, Node* target, Vec3 rest, const Pulse& shape, int times) {
    // Each step scales from the same `rest`, so repeated pulses do not drift; `times` of 0 or less
    // appends nothing.
    for (int i = 0; i < times; ++i)
        for (const PulseStep& step : {shape.up, shape.down, shape.back})
            sequence.append(scale(target, rest * step.factor, step.seconds));
    return sequence;
}

}  // namespace eng::tween
