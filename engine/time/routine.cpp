// Routine scheduling: start, resume when due, end with the owner.
#include "engine/time/routine.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/time/clock.h"

namespace eng {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log::error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        log::error("routine ended by an unknown exception");
    }
}

coro::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    wake = Wake::AtTime;
    wakeAt = (clock ? clock->time() : 0.0) + static_cast<double>(w.seconds);
    return {};
}

Routine delayedCall(float seconds, std::function<void()> action) {
    co_await wait(seconds);
    if (action) action();
}

Routines::~Routines() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
}

RoutineId Routines::start(ObjectId owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return 0;
    h.promise().clock = &clock_;
    RoutineId id = nextId_++;
    entries_.push_back({h, owner, id});
    // Run the first step at once, like a plain call, up to the first wait.
    resume(h, id);
    return id;
}

bool Routines::ready(const Routine::promise_type& p) const {
    using Wake = Routine::promise_type::Wake;
    switch (p.wake) {
        case Wake::Now:
        case Wake::NextFrame: return true;
        case Wake::AtTime: return clock_.time() + 1e-6 >= p.wakeAt;
        case Wake::Predicate: return !p.predicate || p.predicate();
    }
    return true;
}

// The step may start other routines and so move entries_: work from copies.
void Routines::resume(Routine::Handle h, RoutineId id) {
    h.promise().wake = Routine::promise_type::Wake::Now;
    h.resume();
    if (h.done()) stop(id);
}

void Routines::stop(RoutineId id) {
    for (auto& e : entries_)
        if (e.id == id) e.dead = true;
}

void Routines::update() {
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        if (entries_[i].dead) continue;
        if (!ObjectRegistry::instance().resolve(entries_[i].owner)) {
            entries_[i].dead = true;
            continue;
        }
        if (!ready(entries_[i].handle.promise())) continue;
        resume(entries_[i].handle, entries_[i].id);
    }
    // Free finished frames; never while one of them is running.
    auto dead = std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; });
    for (auto it = dead; it != entries_.end(); ++it) it->handle.destroy();
    entries_.erase(dead, entries_.end());
}

}  // namespace eng
