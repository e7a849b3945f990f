// The emission cycle: steady rate with its carried fraction, bursts, loops.
#include "engine/particles/emission_clock.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// More than any pool holds: keeps the counts (and the loops below) bounded
// whatever values an effect was given.
constexpr int kMaxDue = 100000;
constexpr int kMaxCyclesPerAdvance = 1000;

// The particles of the bursts whose time t satisfies `fires(t)`.
template <class Fires>
int burstCount(const EmissionSchedule& schedule, Fires fires) {
    size_t n = std::min(schedule.burstTimes.size(), schedule.burstCounts.size());
    long total = 0;
    for (size_t i = 0; i < n && total < kMaxDue; ++i)
        if (fires(schedule.burstTimes[i])) total += std::max(0, schedule.burstCounts[i]);
    return static_cast<int>(std::min<long>(total, kMaxDue));
}

}  // namespace

void EmissionClock::start() {
    time_ = 0;
    carry_ = 0;
    running_ = true;
}

int EmissionClock::advance(float dt, const EmissionSchedule& schedule) {
    if (!running_ || !(dt > 0)) return 0;
    if (!(schedule.duration > 0)) {  // an instant effect: its opening bursts, once
        running_ = false;
        return burstCount(schedule, [](float t) { return t <= 0; });
    }
    int due = 0;
    for (int cycles = 0; running_ && dt > 0 && cycles < kMaxCyclesPerAdvance; ++cycles) {
        float left = schedule.duration - time_;
        float step = std::min(dt, left);
        due = std::min(due + advanceWithinCycle(step, schedule), kMaxDue);
        dt -= step;
        if (step < left) break;
        time_ = 0;  // the cycle is over
        if (!schedule.looping) running_ = false;
    }
    return due;
}

// Counts what falls in [time_, time_ + step) and moves time_ on.
int EmissionClock::advanceWithinCycle(float step, const EmissionSchedule& schedule) {
    float from = time_, to = time_ + step;
    int due = burstCount(schedule, [from, to](float t) { return t >= from && t < to; });
    if (std::isfinite(schedule.rate) && schedule.rate > 0) {
        carry_ = std::min(carry_ + schedule.rate * step, static_cast<float>(kMaxDue));
        float whole = std::floor(carry_);
        carry_ -= whole;
        due += static_cast<int>(whole);
    }
    time_ = to;
    return std::min(due, kMaxDue);
}

}  // namespace eng
