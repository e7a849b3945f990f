// A small pool of worker threads for work that must stay off the main thread
// (rasterising sprites). Tasks run in the order given, urgent ones first; a
// task must not touch anything the main thread uses without its own lock.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class WorkerPool {
public:
    // One thread per core, at most four, at least one.
    static int defaultThreadCount();

    // Starts `threads` workers (at least one).
    explicit WorkerPool(int threads = defaultThreadCount());
    // Drops the tasks not yet started and waits for the running ones.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Queues `task`; an urgent task runs before every task queued normally.
    void submit(std::function<void()> task, bool urgent = false);
    // How many workers run tasks.
    int threadCount() const { return static_cast<int>(threads_.size()); }

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;  // under mutex_: the workers end
    std::vector<std::thread> threads_;
};

}  // namespace eng
