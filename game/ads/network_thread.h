// NetworkThread: a worker thread that runs queued jobs after a delay of game time, in order.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace game {

// The local ad network's own thread. Jobs share nothing with the main thread: they reach it only
// by posting to the MainThreadExecutor. Delays count game time, which the main thread's pump
// hands on every frame (`advanceAll`): a frame waits until the jobs that fell due in it have run,
// so a headless run with the same seed and input sees every ad and analytics answer in the same
// frame. Jobs due at the same moment run in the order queued. The destructor drops pending jobs
// and joins.
class NetworkThread {
public:
    NetworkThread();
    ~NetworkThread();
    NetworkThread(const NetworkThread&) = delete;
    NetworkThread& operator=(const NetworkThread&) = delete;

    // Runs `job` on the worker thread once `delaySeconds` (>= 0) of game time have passed.
    void after(double delaySeconds, std::function<void()> job);
    // Moves this thread's clock on by `seconds` of game time and waits (at most a second of real
    // time, so a stuck job cannot freeze the game) until every job now due has run.
    void advance(double seconds);
    // advance() on every network thread there is; the main thread's pump calls it each frame.
    static void advanceAll(double seconds);

private:
    struct Job {
        double due;  // game seconds on this thread's clock
        std::function<void()> run;
    };
    void loop();
    bool dueJobWaiting() const { return !jobs_.empty() && jobs_.front().due <= now_; }

    std::mutex lock_;
    std::condition_variable wake_;  // the worker: a job, a clock step or the end
    std::condition_variable idle_;  // the main thread: the due jobs have run
    std::vector<Job> jobs_;         // sorted by due time, stable
    double now_ = 0;
    bool running_ = false;
    bool stopping_ = false;
    std::thread worker_;  // last: starts once the rest exists
};

}  // namespace game
