// The lazily created service: one instance, whichever thread asks first.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "game/core/singleton.h"

namespace game {
namespace {

// Sixteen threads race for the first Instance() call while the constructor counts itself, so equal
// addresses and a count of one together show a single object.
struct Counted : Singleton<Counted> {
    static inline std::atomic<int> made{0};
    Counted() { ++made; }
};

TEST(SingletonTest, ManyThreadsGetTheOneInstance) {
    std::vector<Counted*> seen(16);
    std::vector<std::thread> threads;
    // Each thread writes its own slot, with i captured by value, so the vector needs no lock.
    for (size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&seen, i] { seen[i] = &Counted::Instance(); });
    for (auto& t : threads) t.join();
    for (Counted* c : seen) EXPECT_EQ(c, seen.front());
    EXPECT_EQ(Counted::made.load(), 1);
    EXPECT_EQ(&Counted::Instance(), seen.front());
}

}  // namespace
}  // namespace game
