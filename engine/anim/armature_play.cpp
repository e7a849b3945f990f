// A play's clock: plays wrap and count, frame events fire as their time is
// passed, "complete" after the last play, and the weight follows its fade.
#include "engine/anim/armature_play.h"

namespace eng {
namespace {

// Wraps one step may make at most: a huge step (a wild time scale) cannot
// spin here; the time beyond it is dropped.
constexpr int kMaxWrapsPerStep = 64;

void raiseEventsUpTo(ArmaturePlay& play, const AnimationData& animation, float time, std::vector<RaisedEvent>& raised) {
    while (play.nextEvent < animation.events.size() && animation.events[play.nextEvent].time <= time) {
        raised.push_back({play.serial, false, animation.events[play.nextEvent].name, animation.name});
        ++play.nextEvent;
    }
}

// Moves the play's time on; raises events only when `raising`.
void advanceTime(ArmaturePlay& play, const AnimationData& animation, float seconds, bool raising,
                 std::vector<RaisedEvent>& raised) {
    float remaining = seconds;
    for (int wraps = 0; wraps <= kMaxWrapsPerStep; ++wraps) {
        float left = animation.duration - play.time;
        if (remaining < left) {
            play.time += remaining;
            if (raising) raiseEventsUpTo(play, animation, play.time, raised);
            return;
        }
        remaining -= left;
        play.time = animation.duration;
        if (raising) raiseEventsUpTo(play, animation, play.time, raised);
        ++play.playsDone;
        if (play.playTimes > 0 && play.playsDone >= play.playTimes) {
            play.finished = true;
            if (raising) raised.push_back({play.serial, true, animation.name, animation.name});
            return;
        }
        play.time = 0;
        play.nextEvent = 0;
    }
}

void advanceFade(ArmaturePlay& play, float seconds) {
    if (play.weight == play.fadeTarget) return;
    play.fadeElapsed += seconds;
    float t = play.fadeSeconds > 0 ? play.fadeElapsed / play.fadeSeconds : 1.0f;
    play.weight = t < 1 ? play.fadeFrom + (play.fadeTarget - play.fadeFrom) * t : play.fadeTarget;
}

}  // namespace

void ArmaturePlay::fadeTo(float target, float seconds) {
    fadeFrom = weight;
    fadeTarget = target;
    fadeSeconds = seconds > 0 ? seconds : 0;
    fadeElapsed = 0;
    if (fadeSeconds == 0) weight = target;
}

void advancePlay(ArmaturePlay& play, const AnimationData& animation, float seconds, std::vector<RaisedEvent>& raised) {
    if (!play.finished) advanceTime(play, animation, seconds, !play.fadingOut, raised);
    advanceFade(play, seconds);
}

}  // namespace eng
