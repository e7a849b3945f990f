// The worker threads: each takes the front task until it is asked to stop.
#include "engine/render/worker_pool.h"

#include <SDL_thread.h>

#include <algorithm>

namespace eng {

int WorkerPool::defaultThreadCount() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
}

WorkerPool::WorkerPool(int threads) {
    threads = std::max(threads, 1);
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] {
            work();
            // SDL keeps a thread's last error (a raster that failed) in storage it frees
            // only for threads of its own: this one gives it back as it ends.
            SDL_TLSCleanup();
        });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        tasks_.clear();
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::submit(std::function<void()> task, bool urgent) {
    {
        std::lock_guard lock(mutex_);
        if (urgent) tasks_.push_front(std::move(task));
        else tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void WorkerPool::work() {
    while (true) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            if (stopping_) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
}

}  // namespace eng
