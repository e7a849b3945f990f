// One animation playing on an armature: its time within the current play, the
// plays done, the frame events raised so far and its fade weight.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/armature_data.h"

namespace eng {

// An event a play raised while advancing, before it reaches the listeners.
struct RaisedEvent {
    uint64_t play = 0;      // serial of the play that raised it
    bool complete = false;  // true: its last play ended; false: a frame event
    std::string name;       // the frame event's name, or the animation's for "complete"
    std::string animation;
};

struct ArmaturePlay {
    int animation = 0;  // index into ArmatureData::animations
    int layer = 0;
    std::string group;
    int playTimes = 1;  // 0 = forever
    uint64_t serial = 0;

    float time = 0;        // seconds into the current play
    int playsDone = 0;
    size_t nextEvent = 0;  // the first event of the current play not raised yet
    bool finished = false;  // completed or stopped: time holds
    bool stopped = false;   // stopped from outside: raises nothing more, not even what is queued

    float weight = 1;      // share of the pose, 0..1
    bool fadingOut = false;  // fading to nothing, then dropped; raises nothing

    // Fades from the current weight to `target` over `seconds` (at once when 0).
    void fadeTo(float target, float seconds);
    // True once a fade-out has reached nothing.
    bool gone() const { return fadingOut && weight <= 0; }
    // True while it runs and is not on its way out.
    bool running() const { return !finished && !fadingOut; }

    // The fade under way: weight goes from fadeFrom to fadeTarget over fadeSeconds.
    float fadeFrom = 1, fadeTarget = 1, fadeSeconds = 0, fadeElapsed = 0;
};

// Advances `play` of `animation` by `seconds`: its time through as many plays
// as the step covers, then its fade. Appends the events raised, in time order.
void advancePlay(ArmaturePlay& play, const AnimationData& animation, float seconds, std::vector<RaisedEvent>& raised);

}  // namespace eng
