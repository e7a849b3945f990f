// NetworkThread: the game-time delay queue, its worker loop and the per-frame hand-over.
#include "game/ads/network_thread.h"

#include <algorithm>
#include <chrono>

namespace game {

namespace {
// Built on first use, so a NetworkThread created during static initialisation still finds a ready
// mutex.
std::mutex& registryLock() {
    static std::mutex lock;
    return lock;
}
std::vector<NetworkThread*>& registry() {
    static std::vector<NetworkThread*> threads;
    return threads;
}
constexpr std::chrono::seconds kLongestWait{1};
}  // namespace

NetworkThread::NetworkThread() : worker_([this] { loop(); }) {
    std::lock_guard<std::mutex> guard(registryLock());
    registry().push_back(this);
}

NetworkThread::~NetworkThread() {
    {
        // Leaving the registry comes first: advanceAll holds this lock for its whole pass, so
        // after this block no frame can be inside advance() on this object.
        std::lock_guard<std::mutex> guard(registryLock());
        std::erase(registry(), this);
    }
    {
        std::lock_guard<std::mutex> guard(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    idle_.notify_all();
    worker_.join();
}

void NetworkThread::after(double delaySeconds, std::function<void()> job) {
    {
        std::lock_guard<std::mutex> guard(lock_);
        // The due time is absolute: with now_ at 10, a delay of 2.5 is due at 12.5. A negative
        // delay counts as 0.
        Job entry{now_ + std::max(0.0, delaySeconds), std::move(job)};
        // upper_bound lands behind entries with an equal due time, which keeps ties in posting
        // order.
        auto place = std::upper_bound(jobs_.begin(), jobs_.end(), entry.due,
                                      [](double due, const Job& j) { return due < j.due; });
        jobs_.insert(place, std::move(entry));
    }
    wake_.notify_all();
}

void NetworkThread::advance(double seconds) {
    std::unique_lock<std::mutex> guard(lock_);
    now_ += std::max(0.0, seconds);
    wake_.notify_all();
    // running_ is needed because the job in progress has already left jobs_.
    idle_.wait_for(guard, kLongestWait, [this] { return stopping_ || (!running_ && !dueJobWaiting()); });
}

void NetworkThread::advanceAll(double seconds) {
    std::lock_guard<std::mutex> guard(registryLock());
    for (NetworkThread* thread : registry()) thread->advance(seconds);
}

void NetworkThread::loop() {
    std::unique_lock<std::mutex> guard(lock_);
    while (!stopping_) {
        if (!dueJobWaiting()) {
            // A wake-up proves nothing by itself; the loop tests stopping_ and the front job
            // again.
            wake_.wait(guard);
            continue;
        }
        std::function<void()> run = std::move(jobs_.front().run);
        jobs_.erase(jobs_.begin());
        running_ = true;
        // Unlocked, so the job can itself call after() on this thread without deadlock.
        guard.unlock();
        run();
        run = nullptr;  // its captures go before the lock is taken again
        guard.lock();
        running_ = false;
        idle_.notify_all();
    }
}

}  // namespace game
