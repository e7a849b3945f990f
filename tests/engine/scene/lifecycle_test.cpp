// Component lifecycle order, deferred destruction and activity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace eng {
namespace {

// Records every lifecycle step it goes through into a shared journal.
class Recorder : public Component {
    ENG_COMPONENT(Recorder)
public:
    // The journal is kept by reference and written to as late as onDestroy, so it must outlive the
    // world that owns this component.
    Recorder(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onPhysics(float) override { note("physics"); }
    void onFrame(float) override { note("frame"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onSceneLoaded(int index) override { note("loaded " + std::to_string(index)); }
    void onAppPause(bool paused) override { note(paused ? "pause" : "resume"); }

private:
    // Lines have the form "label:step", such as "a:create", so several recorders can share one
    // journal and still be told apart.
    void note(const std::string& step) { journal_.push_back(label_ + ":" + step); }
    std::vector<std::string>& journal_;
    std::string label_;
};

// Adds a Recorder from its first frame tick.
struct Spawner : Component {
    ENG_COMPONENT(Spawner)
    std::vector<std::string>* journal = nullptr;
    // Limits the spawner to a single Recorder, however many frames run.
    bool spawned = false;
    void onFrame(float) override {
        if (spawned) return;
        spawned = true;
        // The journal pointer is followed here without a check, so a test has to set it before the
        // first frame.
        node().addComponent<Recorder>(*journal, "late");
    }
};

// Destroys another node from its destruction step.
struct Chain : Component {
    ENG_COMPONENT(Chain)
    Handle<Node> next;
    std::vector<std::string>* journal = nullptr;
    // The name is written before the next node is destroyed, so the journal shows the order of the
    // chain. An empty or dead handle ends it.
    void onDestroy() override {
        journal->push_back(node().name());
        if (Node* n = next.get()) n->destroy();
    }
};

// Counts physics ticks.
struct Counter : Component {
    ENG_COMPONENT(Counter)
    int ticks = 0;
    // The step handed over must be the fixed one whatever the frame length, so this is checked on
    // each tick as well as counted.
    void onPhysics(float dt) override {
        EXPECT_FLOAT_EQ(dt, Clock::kFixedStep);
        ++ticks;
    }
};

// C++ destroys members in reverse order of declaration, so the journal has to stay declared above
// the world.
class LifecycleTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;  // outlives the world, whose shutdown still writes to it
    World world;
};

// Creating and enabling happen inside addComponent, while start waits for a frame. The first
// frame's physics tick comes before start and so does not reach the component; its first physics
// line is in the second frame, ahead of that frame's own step.
TEST_F(LifecycleTest, StepsRunInOrderAcrossTheFirstFrames) {
    Node* node = world.createNode("a");
    node->addComponent<Recorder>(journal, "a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable"}));

    world.frame(0.02f);  // one physics tick, then start, then frame
    world.frame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable", "a:start", "a:frame", "a:physics",
                                                 "a:frame"}));
}

// The new component is created and enabled in the middle of the frame but gets neither start nor a
// frame step until the next one, so a component never ticks before it has started.
TEST_F(LifecycleTest, ComponentAddedDuringAFrameStartsOnTheNextOne) {
    auto* spawner = world.createNode("s")->addComponent<Spawner>();
    spawner->journal = &journal;
    world.frame(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"late:create", "late:enable"}));
    world.frame(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"late:create", "late:enable", "late:start", "late:frame"}));
}

// Destruction has two stages. Look-ups, handles and the child count treat the node as gone at
// once, while the destroy step and the freeing wait for the end of the frame.
TEST_F(LifecycleTest, DestroyedNodeIsAbsentAtOnceAndFreedAtTheEndOfTheFrame) {
    Node* parent = world.createNode("parent");
    Node* child = world.createNode("child", parent);
    child->setTag("Car");
    auto* rec = child->addComponent<Recorder>(journal, "c");
    Handle<Node> childHandle(child);
    Handle<Recorder> recHandle(rec);
    // Lets the recorder start, so that after the clear the journal holds just what destruction
    // causes.
    world.frame(0.01f);
    journal.clear();

    parent->destroy();
    // The child was not destroyed directly. It goes with its parent, and handles to it and to its
    // component both turn empty.
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(recHandle);
    EXPECT_EQ(world.findByName("child"), nullptr);
    EXPECT_EQ(world.findWithTag("Car"), nullptr);
    EXPECT_EQ(world.findComponent<Recorder>(), nullptr);
    EXPECT_EQ(world.sceneRoot().childCount(), 0u);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:disable"}));  // destroy step waits for the frame's end

    world.frame(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:disable", "c:destroy"}));
}

TEST_F(LifecycleTest, DestroyedComponentStopsTickingButItsNodeStays) {
    Node* node = world.createNode("n");
    auto* rec = node->addComponent<Recorder>(journal, "r");
    world.frame(0.01f);
    journal.clear();
    rec->destroy();
    EXPECT_EQ(node->getComponent<Recorder>(), nullptr);
    // Two frames are run: the first flushes the destroy step, the second would show a stray tick
    // or a second destroy.
    world.frame(0.01f);
    world.frame(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:disable", "r:destroy"}));
    EXPECT_EQ(world.findByName("n"), node);
}

// While a is being flushed, its destroy step destroys b. The flush must go on until nothing is
// waiting, or b's line would appear a frame late.
TEST_F(LifecycleTest, DestroyStepThatDestroysMoreIsFlushedInTheSameFrame) {
    Node* a = world.createNode("a");
    Node* b = world.createNode("b");
    a->addComponent<Chain>()->next = b;
    a->getComponent<Chain>()->journal = &journal;
    // b has no next node, so the chain ends there, but its journal is still needed for its own
    // line.
    b->addComponent<Chain>()->journal = &journal;
    a->destroy();
    world.frame(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(world.sceneRoot().childCount(), 0u);
}

// Switching off the parent changes the child's activity in the hierarchy but not its own flag, so
// the child comes back when the parent does.
TEST_F(LifecycleTest, InactiveParentStopsTicksAndReactivationResumesThem) {
    Node* parent = world.createNode("p");
    Node* child = world.createNode("c", parent);
    child->addComponent<Recorder>(journal, "c");
    world.frame(0.01f);
    journal.clear();

    parent->setActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    world.frame(0.01f);
    parent->setActive(true);
    world.frame(0.01f);
    // There is no second "c:start": a component starts once, and being enabled again just resumes
    // its ticks. The frame run while inactive leaves no line.
    EXPECT_EQ(journal, (std::vector<std::string>{"c:disable", "c:enable", "c:frame"}));
}

// The create step does not depend on activity and runs at once. Enable follows when the node is
// activated, and start waits for the next frame.
TEST_F(LifecycleTest, ComponentOnInactiveNodeStartsOnlyWhenActivated) {
    Node* node = world.createNode("n");
    node->setActive(false);
    node->addComponent<Recorder>(journal, "n");
    world.frame(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"n:create"}));
    node->setActive(true);
    world.frame(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"n:create", "n:enable", "n:start", "n:frame"}));
}

// Ticks depend on the time that has built up, not on the number of frames: 30 frames of 1/60 s
// make 0.5 s, which at 0.02 s a step is 25 ticks.
TEST_F(LifecycleTest, PhysicsTicksFollowFixedStepsWhateverTheFrameLength) {
    auto* counter = world.createNode("n")->addComponent<Counter>();
    // A frame of no length starts the component without a physics tick, so the count begins with
    // the first real frame.
    world.frame(0.0f);  // starts it
    for (int i = 0; i < 30; ++i) world.frame(1.0f / 60.0f);  // 0.5 s
    EXPECT_EQ(counter->ticks, 25);
    world.frame(5.0f);  // a stall is capped to one 0.1 s frame
    // The 5 s frame counts as 0.1 s, which adds 5 ticks of 0.02 s to the 25.
    EXPECT_EQ(counter->ticks, 30);
}

TEST_F(LifecycleTest, TimeScaleSlowsGameTime) {
    world.clock().setTimeScale(0.5f);
    world.frame(0.1f);
    // 0.1 s at half speed is 0.05 s. The expected value is the float 0.05f, because the double
    // 0.05 differs from it by more than this check allows.
    EXPECT_DOUBLE_EQ(world.clock().time(), 0.05f);
    world.clock().setTimeScale(0.0f);
    world.frame(0.1f);
    // A scale of 0 stops game time, so a further frame leaves it where it was.
    EXPECT_NEAR(world.clock().time(), 0.05, 1e-6);
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentNodesAndTellsEveryone) {
    // The world calls this with a scene's index to fill it. Scene 1 gets a node named "scene1",
    // which is how the test tells the scenes apart.
    world.setSceneBuilder([](World& w, int index) {
        w.createNode("scene" + std::to_string(index));
        return true;
    });
    world.loadSceneNow(0);
    Node* keeper = world.createNode("keeper");
    keeper->addComponent<Recorder>(journal, "k");
    world.markPersistent(keeper);
    world.createNode("temp")->addComponent<Recorder>(journal, "t");
    // Drops the create and enable lines, so what follows comes from the scene change alone.
    journal.clear();

    world.loadScene(1);
    EXPECT_NE(world.findByName("temp"), nullptr);  // loads at the end of the frame
    world.frame(0.01f);
    EXPECT_EQ(world.findByName("temp"), nullptr);
    EXPECT_EQ(world.findByName("scene0"), nullptr);
    EXPECT_NE(world.findByName("scene1"), nullptr);
    EXPECT_EQ(world.findByName("keeper"), keeper);
    EXPECT_EQ(keeper->parent(), nullptr);
    EXPECT_EQ(world.sceneIndex(), 1);
    // One event for each load: scene 0 through loadSceneNow and scene 1 through loadScene.
    ASSERT_EQ(world.events().ofType("scene").size(), 2u);
    // The temporary node went before the new scene was announced.
    auto pos = [&](const std::string& s) { return std::find(journal.begin(), journal.end(), s) - journal.begin(); };
    // Positions in the journal stand for time, so a smaller index means an earlier step.
    EXPECT_LT(pos("t:destroy"), pos("k:loaded 1"));
}

// No frame runs after the destroy, so b is still waiting to be freed when the pause is sent and
// must be passed over. The clear comes after the destroy to drop b's disable line.
TEST_F(LifecycleTest, AppPauseReachesLiveComponentsOnly) {
    world.createNode("a")->addComponent<Recorder>(journal, "a");
    Node* gone = world.createNode("b");
    gone->addComponent<Recorder>(journal, "b");
    gone->destroy();
    journal.clear();
    world.notifyAppPause(true);
    world.notifyAppPause(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:pause", "a:resume"}));
}

// Leaving the inner scope ends the world without a frame having run, so its shutdown itself has to
// run the destroy steps, for persistent nodes as well as those of the scene.
TEST_F(LifecycleTest, WorldShutdownRunsEveryDestroyStep) {
    {
        World local;
        local.createNode("n")->addComponent<Recorder>(journal, "n");
        local.markPersistent(local.createNode("p"));
        local.findByName("p")->addComponent<Recorder>(journal, "p");
    }
    EXPECT_NE(std::find(journal.begin(), journal.end(), "n:destroy"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "p:destroy"), journal.end());
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// A plain TEST without the fixture, whose own world would be live and would be found by the last
// check in place of null.
TEST(WorldCurrentTest, IsTheNewestLiveWorldWhateverOrderTheyGoIn) {
    auto a = std::make_unique<World>();
    auto b = std::make_unique<World>();
    EXPECT_EQ(World::current(), b.get());
    // The older world goes first, and that must not disturb the current one.
    a.reset();
    EXPECT_EQ(World::current(), b.get());
    b.reset();
    EXPECT_EQ(World::current(), nullptr);
}

}  // namespace
}  // namespace eng
