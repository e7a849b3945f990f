// AdCallback: handler identity, most-recent-first removal and owner-bound handlers.
#include "game/ads/ad_callback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/testing/test_driver.h"

namespace game {
namespace {

// Writes which of its handlers ran, and for whom, into a shared log.
struct Listener : eng::Component {
    ENG_COMPONENT(Listener)
    std::vector<std::string>* log = nullptr;
    std::string label;
    void first(const AdArgs&) { log->push_back(label + ".first"); }
    void second(const AdArgs&) { log->push_back(label + ".second"); }
};

class AdCallbackTest : public ::testing::Test {
protected:
    Listener& makeListener(const std::string& label) {
        auto* listener = driver.world().createNode(label)->addComponent<Listener>();
        listener->log = &log;
        listener->label = label;
        return *listener;
    }
    eng::TestDriver driver;
    std::vector<std::string> log;
    AdCallback list;
};

TEST_F(AdCallbackTest, RunsHandlersInOrderAndTwiceWhenAddedTwice) {
    Listener& a = makeListener("a");
    Listener& b = makeListener("b");
    list.add(a, &Listener::first);
    list.add(b, &Listener::first);
    list.add(a, &Listener::first);
    list.invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a.first", "b.first", "a.first"}));
}

TEST_F(AdCallbackTest, RemovalTakesTheMostRecentEntryOfThatHandlerOnly) {
    Listener& a = makeListener("a");
    Listener& b = makeListener("b");
    list.add(a, &Listener::first);
    list.add(b, &Listener::first);
    list.add(a, &Listener::second);
    list.add(a, &Listener::first);
    list.remove(a, &Listener::first);  // the last entry goes, the first stays
    list.remove(b, &Listener::second);  // never added: nothing changes
    list.invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a.first", "b.first", "a.second"}));
}

TEST_F(AdCallbackTest, SameMethodOnAnotherObjectIsAnotherHandler) {
    Listener& a = makeListener("a");
    Listener& b = makeListener("b");
    list.add(a, &Listener::first);
    list.remove(b, &Listener::first);
    list.invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a.first"}));
}

TEST_F(AdCallbackTest, HandlerOfADestroyedOwnerIsNeverCalledAndIsDropped) {
    Listener& gone = makeListener("gone");
    Listener& kept = makeListener("kept");
    list.add(gone, &Listener::first);
    list.add(kept, &Listener::first);
    gone.node().destroy();  // absent at once, freed at the end of the frame
    list.invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"kept.first"}));
    EXPECT_EQ(list.size(), 1u);
    driver.step();  // the owner's memory goes; the list must not reach it
    list.invoke();
    EXPECT_EQ(log.size(), 2u);
}

// Removes itself and the other handler while the list is raised, as an offer's clean-up does.
struct CleanUp : eng::Component {
    ENG_COMPONENT(CleanUp)
    AdCallback* list = nullptr;
    int runs = 0;
    void reward(const AdArgs&) { ++runs; }
    void closed(const AdArgs&) {
        ++runs;
        list->remove(*this, &CleanUp::reward);
        list->remove(*this, &CleanUp::closed);
    }
};

TEST_F(AdCallbackTest, RemovalDuringARaiseTakesEffectFromTheNextRaise) {
    auto* cleanUp = driver.world().createNode("cleanUp")->addComponent<CleanUp>();
    cleanUp->list = &list;
    list.add(*cleanUp, &CleanUp::closed);
    list.add(*cleanUp, &CleanUp::reward);
    list.invoke();
    EXPECT_EQ(cleanUp->runs, 2);
    EXPECT_TRUE(list.empty());
    list.invoke();
    EXPECT_EQ(cleanUp->runs, 2);
}

}  // namespace
}  // namespace game
