// The worker pool: every task runs, off the calling thread, urgent ones first.
#include "engine/render/worker_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace eng {
namespace {

// Checks the pool's thread count, that submitted tasks run on its own threads, and that urgent
// tasks overtake queued ones. Promises and futures mark the moments that matter, so no test sleeps
// or guesses at timing. Where tasks capture locals by reference, the pool sits in an inner scope
// and is destroyed before those locals.
TEST(WorkerPoolTest, HasOneThreadPerCoreUpToFour) {
    int expected = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
    EXPECT_EQ(WorkerPool::defaultThreadCount(), expected);
    EXPECT_EQ(WorkerPool(0).threadCount(), 1);
}

TEST(WorkerPoolTest, RunsEveryTaskOffTheCallingThread) {
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::atomic<int> done{0};
    std::promise<void> allDone;
    constexpr int kTasks = 200;
    {
        WorkerPool pool(3);
        for (int i = 0; i < kTasks; ++i)
            pool.submit([&] {
                {
                    std::lock_guard lock(mutex);
                    threads.insert(std::this_thread::get_id());
                }
                // The atomic increment gives each task a different result, so just one sees 200; a
                // second set_value would throw.
                if (++done == kTasks) allDone.set_value();
            });
        // Each task stores its thread id before it raises the count, so the set is complete once
        // this wait returns.
        allDone.get_future().wait();
    }
    EXPECT_EQ(done, kTasks);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
    // An upper bound only, since a quick worker may take several tasks and leave another none.
    EXPECT_LE(threads.size(), 3u);
}

TEST(WorkerPoolTest, UrgentTasksGoFirst) {
    std::promise<void> release, started, lastDone;
    std::shared_future<void> released = release.get_future().share();
    std::vector<int> order;  // written by the single worker only, read after it is done
    {
        WorkerPool pool(1);
        pool.submit([&] {
            started.set_value();
            released.wait();
        });
        started.get_future().wait();  // the worker is busy: the next three queue up
        pool.submit([&] { order.push_back(1); });
        pool.submit([&] {
            order.push_back(2);
            lastDone.set_value();
        });
        pool.submit([&] { order.push_back(0); }, true);
        release.set_value();
        lastDone.get_future().wait();
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace eng
