// Timed routines as C++20 coroutines:
//     Routine blink() { co_await wait(0.5f); show(); co_await nextFrame(); hide(); }
//     component.startRoutine(blink());
// A routine is owned by the component that starts it and ends with it: once
// the owner is destroyed the routine is never resumed again. Waits count
// scaled game time. delayedCall() is the one-step routine.
// A coroutine lambda keeps its captures in the closure, not in the routine:
// give a routine what it needs as parameters (or keep the closure alive).
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/coroutine.h"
#include "engine/base/object.h"

namespace eng {

class Clock;

using RoutineId = uint64_t;

// Suspends until `seconds` of game time have passed (at least one frame).
struct WaitSeconds {
    float seconds;
};
// Suspends until the next frame's routine phase.
struct NextFrame {};
// Suspends until the predicate is true, checked once per frame.
struct WaitUntil {
    std::function<bool()> predicate;
};

inline WaitSeconds wait(float seconds) { return {seconds}; }
inline NextFrame nextFrame() { return {}; }
inline WaitUntil waitUntil(std::function<bool()> predicate) { return {std::move(predicate)}; }

class Routine {
public:
    struct promise_type {
        enum class Wake { Now, AtTime, NextFrame, Predicate };
        const Clock* clock = nullptr;  // set by the scheduler before the first step
        Wake wake = Wake::Now;
        double wakeAt = 0;
        std::function<bool()> predicate;

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        coro::suspend_always await_transform(WaitSeconds w);
        coro::suspend_always await_transform(NextFrame) {
            wake = Wake::NextFrame;
            return {};
        }
        coro::suspend_always await_transform(WaitUntil w) {
            wake = Wake::Predicate;
            predicate = std::move(w.predicate);
            return {};
        }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Waits `seconds` of game time, then runs `action` once (if set).
Routine delayedCall(float seconds, std::function<void()> action);

// Runs every routine of a world. Routines started during the routine phase
// have already run their first step and are next resumed on the next frame.
class Routines {
public:
    explicit Routines(const Clock& clock) : clock_(clock) {}
    ~Routines();
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;

    RoutineId start(ObjectId owner, Routine routine);
    void update();  // the routine phase of a frame
    void stop(RoutineId id);
    size_t count() const { return entries_.size(); }
    void reserve(size_t n) { entries_.reserve(n); }

private:
    struct Entry {
        Routine::Handle handle;
        ObjectId owner;
        RoutineId id;
        bool dead = false;
    };
    bool ready(const Routine::promise_type& p) const;
    void resume(Routine::Handle h, RoutineId id);

    const Clock& clock_;
    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
};

}  // namespace eng
