// Tweens die with their target, their owner and their scene, and callbacks
// that destroy nodes or kill tweens cannot break the update.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "tests/engine/tween/tween_fixture.h"

namespace eng {
namespace {

class TweenLifetimeTest : public TweenTest {};

// A component that only owns things.
class Owner : public Component {
    ENG_COMPONENT(Owner)
};

TEST_F(TweenLifetimeTest, TargetDestroyedMidTweenStopsItsTweensQuietly) {
    struct Case {
        const char* name;
        std::function<void(Node* node, Image* image)> destroy;
        std::vector<std::string> completed;  // by the tweens whose target lives on
    } cases[] = {
        {"the node", [](Node* n, Image*) { n->destroy(); }, {}},
        {"the image", [](Node*, Image* i) { i->destroy(); }, {"move", "sequence"}},
        {"the parent", [](Node* n, Image*) { n->parent()->destroy(); }, {}},
    };
    // The move and the sequence have the node as their target and the fade has the image.
    // Destroying the image therefore stops the fade alone, while destroying the node or its parent
    // stops all three.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = world.createNode("parent");
        // The third case destroys the parent itself. The handle then gives null, so the cleanup at
        // the end of the loop does not use a dead pointer.
        Handle<Node> parentHandle(parent);
        Node* target = world.createNode("target", parent);
        Image* image = target->addComponent<Image>();
        std::vector<std::string> completed;
        tween::moveLocalX(target, 10, 1).onComplete([&] { completed.push_back("move"); });
        tween::fade(image, 0.0f, 1).onComplete([&] { completed.push_back("fade"); });
        tween::sequence(target).appendInterval(1).appendCallback([&] { completed.push_back("sequence"); });
        // The tweens last 1 s each, so the destroy comes halfway. The full second after it gives
        // any survivor time to complete.
        run(0.5f);
        c.destroy(target, image);
        run(1.0f);
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(activeTweens(), 0u);
        if (Node* p = parentHandle.get()) p->destroy();
        world.frame(0.05f);
    }
}

TEST_F(TweenLifetimeTest, OwnerDestroyedStopsTheTweenOnItsTarget) {
    auto* owner = world.createNode("panel")->addComponent<Owner>();
    bool done = false;
    // The owner is a second lifetime beside the target's. The node lives on here, so it must
    // simply stay at the 50 it had reached when the owner went.
    tween::moveLocalX(node, 100, 1).ease(Ease::Linear).owner(owner).onComplete([&] { done = true; });
    run(0.5f);
    owner->node().destroy();
    run(1.0f);
    EXPECT_FALSE(done);
    EXPECT_NEAR(node->localPosition().x, 50, 1e-3f);
    EXPECT_FALSE(tween::isTweening(node));
}

TEST_F(TweenLifetimeTest, SequenceCallbacksNeverRunAfterTheirOwnerIsGone) {
    auto* owner = world.createNode("owner")->addComponent<Owner>();
    std::vector<std::string> journal;
    // The sequence is tied to the Owner component, which its own first callback destroys. The
    // frame is longer than the 0.5 s move, so all the later steps would come due in the same
    // update and must be dropped in the middle of it.
    tween::sequence(owner)
        .appendCallback([&] {
            journal.push_back("first");
            owner->destroy();
        })
        .appendCallback([&] { journal.push_back("second"); })
        .append(tween::moveLocalX(node, 10, 0.5f))
        .appendCallback([&] { journal.push_back("third"); })
        .onComplete([&] { journal.push_back("done"); });
    longFrame(1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
    // The moved node is still alive, but its tween belongs to the sequence and ends with it before
    // writing anything.
    EXPECT_FLOAT_EQ(node->localPosition().x, 0);
    EXPECT_EQ(activeTweens(), 0u);
}

TEST_F(TweenLifetimeTest, CompletionThatDestroysItsOwnTargetIsSafe) {
    bool laterRan = false;
    // All three tweens come due at 0.2 s, and this one was made first. Its callback destroys their
    // common target, so the update must check the target again before it runs the next completion.
    tween::moveLocalX(node, 10, 0.2f).onComplete([this] { node->destroy(); });
    tween::scale(node, 2.0f, 0.2f).onComplete([&] { laterRan = true; });  // same frame, after the first
    tween::sequence(node).appendInterval(0.2f).appendCallback([&] { laterRan = true; });
    run(0.5f);
    EXPECT_FALSE(laterRan);
    EXPECT_EQ(activeTweens(), 0u);
}

TEST_F(TweenLifetimeTest, SequenceCallbackThatDestroysTheNextChildsTargetIsSafe) {
    Node* box = world.createNode("box");
    bool boxDone = false;
    tween::sequence(node)
        .appendCallback([box] { box->destroy(); })
        .append(tween::moveLocalX(box, 10, 0.2f).onComplete([&] { boxDone = true; }))
        .append(tween::moveLocalX(node, 10, 0.2f));
    longFrame(1.0f);
    EXPECT_FALSE(boxDone);
    EXPECT_FLOAT_EQ(node->localPosition().x, 10);
}

TEST_F(TweenLifetimeTest, SequenceCallbackThatEndsItsOwnSequenceIsSafe) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "completing" : "quietly");
        std::vector<std::string> journal;
        // The ref is declared before the sequence is built so that the callback can capture it by
        // reference. The callback first runs during an update, when seq has already been assigned.
        SequenceRef seq;
        seq = tween::sequence(node)
                  .appendCallback([&] {
                      journal.push_back("a");
                      seq.kill(complete);
                  })
                  .append(tween::moveLocalX(node, 10, 0.5f).onComplete([&] { journal.push_back("move"); }))
                  .appendCallback([&] { journal.push_back("b"); })
                  .loops(-1)
                  .onComplete([&] { journal.push_back("done"); });
        run(1.0f);
        std::vector<std::string> expected{"a"};
        // Completing from inside the first callback plays the steps that are left, in order,
        // without running "a" again. Then onComplete runs once, although the loop is endless.
        if (complete) expected = {"a", "move", "b", "done"};
        EXPECT_EQ(journal, expected);
        EXPECT_EQ(activeTweens(), 0u);
    }
}

TEST_F(TweenLifetimeTest, CompletionThatKillsOtherTweensStopsThemAtOnce) {
    Node* other = world.createNode("other");
    std::vector<std::string> journal;
    // All three tweens are due on the same frame and this one completes first. The other two must
    // not run their callbacks, although their time has already come in this update.
    tween::moveLocalX(node, 10, 0.2f).onComplete([&] {
        journal.push_back("killer");
        tween::kill(other);
        tween::killById("Later");
        tween::kill(node);  // itself, already finishing
    });
    tween::moveLocalX(other, 10, 0.2f).onComplete([&] { journal.push_back("other"); });
    tween::scale(node, 2.0f, 0.2f).id("Later").onComplete([&] { journal.push_back("later"); });
    run(0.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"killer"}));
    EXPECT_EQ(activeTweens(), 0u);
}

TEST_F(TweenLifetimeTest, CompletionThatCompletesOtherTweensRunsTheirCompletions) {
    Node* other = world.createNode("other");
    std::vector<std::string> journal;
    // At 0.1 s this tween is far from its end, so its completion can only come from the kill
    // below. That completion makes a new tween on the same target while the kill is still going
    // through the tweens.
    tween::moveLocalX(other, 50, 1).onComplete([&] {
        journal.push_back("other");
        tween::moveLocalY(other, 5, 0.1f);  // a follow-up survives the kill
    });
    for (int i = 0; i < 4; ++i) tween::scale(node, 1.0f, 0);  // their slots are free after a frame,
    world.frame(0.05f);                                         // so the follow-up reuses a later one
    tween::moveLocalX(node, 10, 0.1f).onComplete([&] {
        journal.push_back("first");
        // The kill takes x to 50 and runs the completion, but must leave alone the follow-up made
        // during it, even if that sits in a slot the kill has not reached yet.
        tween::kill(other, true);
    });
    run(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "other"}));
    EXPECT_FLOAT_EQ(other->localPosition().x, 50);
    // The follow-up lasts as long as the run above, but it was made at the end of that run and has
    // not been played.
    EXPECT_TRUE(tween::isTweening(other));
}

TEST_F(TweenLifetimeTest, ManyTweensMadeByCallbacksAreSafe) {
    // Enough new tweens to grow the pool while a callback runs.
    int made = 0;
    tween::moveLocalX(node, 10, 0.1f).onComplete([&] {
        // The pool may move its storage while the outer callback is running, so the update must
        // not hold on to references into it across a callback.
        for (int i = 0; i < 2000; ++i) tween::moveLocalY(world.createNode("n"), 1, 0.1f).onComplete([&] { ++made; });
    });
    // The outer move and the moves it makes take 0.1 s each, so 0.3 s leaves room for both and for
    // the later start of the second set.
    run(0.3f);
    EXPECT_EQ(made, 2000);
}

TEST_F(TweenLifetimeTest, SceneLoadEndsTheScenesTweens) {
    world.setSceneBuilder([](World& w, int) {
        w.createNode("fresh");
        return true;
    });
    Node* kept = world.createNode("kept");
    // A persistent node stays through a scene load, and its tweens stay with it.
    world.markPersistent(kept);
    bool done = false;
    tween::moveLocalX(node, 10, 1).onComplete([&] { done = true; });
    auto keptMove = tween::moveLocalX(kept, 10, 1);
    run(0.5f);
    world.loadScene(1);
    // The load comes halfway through both moves. The kept node's tween goes on to 10 and is
    // inactive because it finished, while the other one ended with its node and never completed.
    run(1.0f);
    EXPECT_FALSE(done);
    EXPECT_FALSE(keptMove.active());
    EXPECT_FLOAT_EQ(kept->localPosition().x, 10);
}

}  // namespace
}  // namespace eng
