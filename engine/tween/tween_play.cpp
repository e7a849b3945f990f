// The update loop and how a tween plays: its delay, its start, its passes and
// loops, a sequence's timeline, completion. Callbacks run at several points
// here and may kill, create or complete tweens or destroy nodes, so nothing
// is cached across them: tweens never move in the pool, and each step
// re-checks the tween's phase and resolves its target afresh.
#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"

namespace eng {
namespace {

// Float sums of frame steps land a hair short of exact times; this is "on time".
constexpr float kTimeEpsilon = 1e-5f;
// Shorter loops would spin too often in one frame.
constexpr float kMinLoopDuration = 0.001f;

// `degrees` wrapped into [-180, 180].
float wrapDegrees(float degrees) { return degrees - 360.0f * std::round(degrees / 360.0f); }

}  // namespace

// The common case, kept short: a running tween on its own that stays inside
// its pass. Returns false (having done nothing) for anything else.
bool Tweens::playsMidPass(Tween& t, float dt) {
    if (t.sequence || !t.started || t.delayLeft > 0 || t.parent != kNoParent) return false;
    float to = t.loopTime + dt;
    if (to + kTimeEpsilon >= t.duration) return false;
    Object* target = registry_.resolve(t.target);
    if (!target || (t.owner && !registry_.resolve(t.owner))) return false;
    t.loopTime = to;
    show(t, *target, to);
    return true;
}

void Tweens::update(float dt) {
    // In the order made. Tweens made while this runs are appended to order_
    // beyond `n`, so they wait for the next update.
    size_t n = order_.size();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        TweenId id = order_[i];
        Tween* t = pool_.find(id);
        if (!t || t->parent != kNoParent) continue;  // freed with its sequence, or played by one
        if (t->phase == TweenPhase::Active && !playsMidPass(*t, dt)) advance(*t, dt);
        if (t->phase != TweenPhase::Active) {
            release(id.index);
            continue;
        }
        order_[kept++] = id;
    }
    order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(kept), order_.begin() + static_cast<std::ptrdiff_t>(n));
}

// The target and owner of the tween and of every sequence around it still exist.
bool Tweens::holds(const Tween& t) const {
    for (const Tween* at = &t;; at = &pool_.at(at->parent)) {
        if (at->target && !registry_.resolve(at->target)) return false;
        if (at->owner && !registry_.resolve(at->owner)) return false;
        if (at->parent == kNoParent) return true;
    }
}

void Tweens::advance(Tween& t, float dt) {
    if (!holds(t)) {
        killQuietly(t);
        return;
    }
    if (t.delayLeft > 0) {
        if (dt + kTimeEpsilon < t.delayLeft) {
            t.delayLeft -= dt;
            return;
        }
        dt = std::max(0.0f, dt - t.delayLeft);
        t.delayLeft = 0;
    }
    if (!t.started) begin(t);
    t.busy = true;
    playPasses(t, dt);
    t.busy = false;
}

// Plays `dt` seconds, carrying what is left at the end of a pass into the next.
void Tweens::playPasses(Tween& t, float dt) {
    for (;;) {
        float to = t.loopTime + dt;
        bool passEnds = to + kTimeEpsilon >= t.duration;
        seek(t, passEnds ? t.duration : to);
        if (t.phase != TweenPhase::Active) return;
        if (t.rush) {
            finish(t);
            return;
        }
        if (!passEnds) {
            t.loopTime = to;
            return;
        }
        ++t.loopsDone;
        if (t.loops >= 0 && t.loopsDone >= t.loops) {
            finish(t);
            return;
        }
        dt = std::max(0.0f, to - t.duration);
        rewind(t);
        if (t.phase != TweenPhase::Active) return;
    }
}

// Jumps to the end of the last pass, firing what is left on the way, then finishes.
void Tweens::complete(Tween& t) {
    if (t.phase != TweenPhase::Active) return;
    if (t.busy) {  // called from one of its own callbacks: its advance finishes it
        t.rush = true;
        return;
    }
    if (!holds(t)) {
        killQuietly(t);
        return;
    }
    t.delayLeft = 0;
    if (!t.started) begin(t);
    if (t.loops > 0) t.loopsDone = t.loops - 1;
    t.busy = true;
    seek(t, t.duration);
    t.busy = false;
    if (t.phase == TweenPhase::Active) finish(t);
}

// Captures the start values (a sequence: closes it to additions).
void Tweens::begin(Tween& t) {
    t.started = true;
    if (t.loops != 1 && t.duration < kMinLoopDuration) {
        log::warning("tween: a looping tween or sequence shorter than 1 ms plays once");
        t.loops = 1;
    }
    if (t.sequence) return;
    Object* target = registry_.resolve(t.target);
    if (!target) return;
    t.from = readProperty(t.property, *target);
    if (t.property == Property::ShakeScale) {
        t.shake.seed = static_cast<uint32_t>(world_.random().range(0, INT_MAX));
        t.shakePath = {};
    }
    if (isRotation(t.property) && t.shortestRotation)
        for (int i = 0; i < 3; ++i) t.from.v[i] = t.to.v[i] - wrapDegrees(t.to.v[i] - t.from.v[i]);
}

// Shows the tween at `time` within the current pass.
void Tweens::seek(Tween& t, float time) {
    if (t.sequence) {
        seekTimeline(t, time);
        return;
    }
    Object* target = registry_.resolve(t.target);
    if (!target) {
        killQuietly(t);
        return;
    }
    show(t, *target, time);
}

// Writes a property tween's value at `time` within the current pass to `target`.
void Tweens::show(Tween& t, Object& target, float time) {
    float p = t.duration > 0 ? std::clamp(time / t.duration, 0.0f, 1.0f) : 1.0f;
    if (t.loopType == LoopType::Yoyo && t.loopsDone % 2 == 1) p = 1 - p;
    PropertyValue value;
    if (t.property == Property::ShakeScale) {
        Vec2 offset = shakeOffset(t.shake, p, t.shakePath);
        value = t.from;
        value.v[0] += offset.x;
        value.v[1] += offset.y;
    } else {
        value = lerp(t.from, t.to, applyEase(t.ease, p));
    }
    writeProperty(t.property, target, value);
}

// ---- sequences

// Moves the timeline forward to `time`, stopping at every start and end on the
// way so that everything passed fires in time order, even in one long step.
void Tweens::seekTimeline(Tween& s, float time) {
    for (;;) {
        if (!holds(s)) {
            killQuietly(s);
            return;
        }
        float goal = s.rush ? s.duration : time;
        float next = nextEventTime(s, goal);
        s.loopTime = next;
        if (!driveEntries(s, next)) return;
        bool rushedJustNow = s.rush && goal < s.duration;
        if (next >= goal && !rushedJustNow) return;
    }
}

// The first start or end after the timeline's position, or `limit`.
float Tweens::nextEventTime(const Tween& s, float limit) const {
    float next = limit;
    for (const auto& e : s.sequence->entries) {
        if (e.done) continue;
        next = std::min(next, e.reached ? e.start + e.span : e.start);
    }
    return std::max(next, s.loopTime);
}

// Brings every entry to `time`: running ones first, so what ends at `time`
// ends before what starts there; then those that start, in the order added.
// False once the sequence has stopped.
bool Tweens::driveEntries(Tween& s, float time) {
    auto& entries = s.sequence->entries;  // fixed once the sequence started
    for (auto& e : entries) {
        if (!e.reached || e.done) continue;
        driveEntry(e, time);
        if (s.phase != TweenPhase::Active) return false;
    }
    for (auto& e : entries) {
        if (e.reached || e.start > time + kTimeEpsilon) continue;
        e.reached = true;
        if (e.child)
            driveEntry(e, time);
        else
            runCallback(s, e);
        if (s.phase != TweenPhase::Active) return false;
    }
    return true;
}

void Tweens::driveEntry(SequenceEntry& e, float time) {
    Tween* child = pool_.find(e.child);
    if (!child || child->phase != TweenPhase::Active) {
        e.done = true;
        return;
    }
    float local = std::max(0.0f, time - e.start);
    if (local + kTimeEpsilon >= e.span)
        complete(*child);
    else
        advance(*child, local - e.local);
    e.local = local;
    e.done = child->phase != TweenPhase::Active;
}

void Tweens::runCallback(Tween& s, SequenceEntry& e) {
    e.done = true;
    if (!holds(s)) {
        killQuietly(s);
        return;
    }
    if (e.callback) e.callback();
}

// Back to the start of a pass. A sequence puts its children back to their
// start values, last first, so each shows the value it first started from.
void Tweens::rewind(Tween& t) {
    t.loopTime = 0;
    t.rush = false;
    if (!t.sequence) return;
    auto& entries = t.sequence->entries;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        Tween* child = pool_.find(it->child);
        if (child && child->phase != TweenPhase::Killed) {
            child->phase = TweenPhase::Active;
            child->delayLeft = child->delay;
            child->loopsDone = 0;
            if (child->sequence)
                rewind(*child);
            else if (it->reached && child->started)
                seek(*child, 0);
            child->loopTime = 0;
        }
        it->reached = it->done = false;
        it->local = 0;
    }
}

// Marks the tween done and runs its completion action, unless its target or owner is gone.
void Tweens::finish(Tween& t) {
    if (!holds(t)) {
        killQuietly(t);
        return;
    }
    if (t.killOnFinish)
        killQuietly(t);
    else
        t.phase = TweenPhase::Finished;
    if (t.onComplete) t.onComplete();
}

}  // namespace eng
