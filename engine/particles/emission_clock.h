// When an effect emits: a cycle of `duration` seconds, repeated while looping,
// with a steady rate and bursts at set times within the cycle.
#pragma once

#include <span>

namespace eng {

// What one emission cycle holds. Burst times are seconds into the cycle; a
// burst fires once per cycle, as the cycle's time passes it.
struct EmissionSchedule {
    float duration = 1;  // seconds; zero or less emits the bursts at 0 once and ends
    bool looping = false;
    float rate = 0;  // particles per second
    std::span<const float> burstTimes;
    std::span<const int> burstCounts;  // paired with burstTimes; the shorter list decides
};

class EmissionClock {
public:
    // Starts the cycle over from its beginning.
    void start();
    // Ends emission at once.
    void stop() { running_ = false; }
    bool running() const { return running_; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    // Moves on by `dt` seconds and answers how many particles are due meanwhile.
    int advance(float dt, const EmissionSchedule& schedule);

private:
    int advanceWithinCycle(float step, const EmissionSchedule& schedule);

    float time_ = 0;
    float carry_ = 0;  // the fraction of a particle the rate has built up
    bool running_ = false;
};

}  // namespace eng
