// NetworkThread: the delay queue and its worker loop.
#include "game/ads/network_thread.h"

#include <algorithm>

namespace game {

NetworkThread::NetworkThread() : worker_([this] { loop(); }) {}

NetworkThread::~NetworkThread() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void NetworkThread::after(double delaySeconds, std::function<void()> job) {
    auto delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0, delaySeconds)));
    Job entry{Clock::now() + delay, std::move(job)};
    {
        std::lock_guard<std::mutex> guard(lock_);
        auto place = std::upper_bound(jobs_.begin(), jobs_.end(), entry.due,
                                      [](Clock::time_point due, const Job& j) { return due < j.due; });
        jobs_.insert(place, std::move(entry));
    }
    wake_.notify_all();
}

void NetworkThread::loop() {
    std::unique_lock<std::mutex> guard(lock_);
    while (!stopping_) {
        if (jobs_.empty()) {
            wake_.wait(guard);
            continue;
        }
        if (Clock::now() < jobs_.front().due) {
            wake_.wait_until(guard, jobs_.front().due);
            continue;
        }
        std::function<void()> run = std::move(jobs_.front().run);
        jobs_.erase(jobs_.begin());
        guard.unlock();
        run();
        run = nullptr;  // its captures go before the lock is taken again
        guard.lock();
    }
}

}  // namespace game
