// The network thread's delays count game time: nothing runs before its time has been handed over,
// whatever the wall clock says, and the hand-over returns only once the due jobs have run.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "game/ads/network_thread.h"

namespace game::test {
namespace {

TEST(NetworkThreadTest, JobsRunInTheHandOverThatReachesTheirTimeInOrder) {
    NetworkThread thread;
    std::mutex lock;
    std::vector<int> ran;
    auto record = [&](int id) {
        return [&, id] {
            std::lock_guard<std::mutex> guard(lock);
            ran.push_back(id);
        };
    };
    thread.after(0.5, record(2));
    thread.after(0.2, record(1));
    thread.after(0.5, record(3));  // same time as 2: after it
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    auto seen = [&] {
        std::lock_guard<std::mutex> guard(lock);
        return ran;
    };
    EXPECT_TRUE(seen().empty()) << "wall time alone runs nothing";
    thread.advance(0.1);
    EXPECT_TRUE(seen().empty());
    thread.advance(0.1);
    EXPECT_EQ(seen(), (std::vector<int>{1})) << "run by the time the hand-over returns";
    thread.advance(0.29);
    EXPECT_EQ(seen(), (std::vector<int>{1}));
    thread.advance(0.02);
    EXPECT_EQ(seen(), (std::vector<int>{1, 2, 3}));
}

TEST(NetworkThreadTest, AJobQueuedByAJobForNowRunsInTheSameHandOver) {
    NetworkThread thread;
    std::atomic<int> second{0};
    thread.after(0.1, [&] { thread.after(0, [&] { second = 1; }); });
    thread.advance(0.1);
    EXPECT_EQ(second.load(), 1);
}

}  // namespace
}  // namespace game::test
