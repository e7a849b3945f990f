// NetworkThread: a worker thread that runs queued jobs after a delay, in order.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace game {

// The local ad network's own thread. Jobs share nothing with the main thread:
// they reach it only by posting to the MainThreadExecutor. Jobs due at the
// same moment run in the order queued. The destructor drops pending jobs and joins.
class NetworkThread {
public:
    NetworkThread();
    ~NetworkThread();
    NetworkThread(const NetworkThread&) = delete;
    NetworkThread& operator=(const NetworkThread&) = delete;

    // Runs `job` on the worker thread `delaySeconds` (>= 0) from now.
    void after(double delaySeconds, std::function<void()> job);

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        Clock::time_point due;
        std::function<void()> run;
    };
    void loop();

    std::mutex lock_;
    std::condition_variable wake_;
    std::vector<Job> jobs_;  // sorted by due time, stable
    bool stopping_ = false;
    std::thread worker_;  // last: starts once the rest exists
};

}  // namespace game
