// Kills (by target, id and handle, with or without completing), queries,
// zero-duration timing, inert refs and bad input.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/image.h"
#include "tests/engine/tween/tween_fixture.h"

namespace eng {
namespace {

// Steps tweens through frames of a small world and checks what ends them, what finds them and how
// their refs behave afterwards. The tests start tweens, advance time with the fixture's run or
// with world.frame, then read node values, callback flags and TweenRef::active. A quiet kill
// leaves the property where it stands, while a completing one first brings it to its end value and
// fires onComplete. Crowd supplies a fixed mix of named and unnamed tweens on three targets, so
// the tests that use it can tell matching tweens from their neighbours.
class TweenControlTest : public TweenTest {};

// Makes a zero-duration tween from its first frame tick.
class ZeroTweener : public Component {
    ENG_COMPONENT(ZeroTweener)
public:
    bool done = false;
    void onFrame(float) override {
        // Frame ticks keep coming, so without this guard every frame would start another tween.
        if (made) return;
        made = true;
        // The callback captures this, so it may only run while the component exists; the tween's
        // target is the component's own node.
        tween::moveLocalX(&node(), 9, 0).onComplete([this] { done = true; });
    }

private:
    bool made = false;
};

TEST_F(TweenControlTest, ZeroDurationCompletesInTheFirstTweenPhase) {
    // Made between frames: the next frame's tween phase.
    bool done = false;
    tween::scaleX(node, 3, 0).onComplete([&] { done = true; });
    // Nothing fires inside the call that makes the tween, which is what leaves room to chain
    // onComplete onto it.
    EXPECT_FALSE(done);
    world.frame(0.05f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(node->localScale().x, 3);

    // Made in a frame tick: that same frame.
    auto* maker = world.createNode("maker")->addComponent<ZeroTweener>();
    // This passes only if the tween phase follows the frame ticks within one world.frame: onFrame
    // makes the tween and the same call has to finish it.
    world.frame(0.05f);
    EXPECT_TRUE(maker->done);
    EXPECT_FLOAT_EQ(maker->node().localPosition().x, 9);
}

// onComplete runs in the middle of a tween update, so a tween made there joins a pass already
// under way. It must wait for the next one, even with a duration of zero.
TEST_F(TweenControlTest, TweensMadeByACallbackStartOnTheNextUpdate) {
    bool followUpDone = false;
    tween::moveLocalX(node, 10, 0.1f).onComplete([&] {
        tween::moveLocalY(node, 5, 0).onComplete([&] { followUpDone = true; });
    });
    // Two frames of 0.05 s: the x tween ends in the second, and its callback makes the y tween
    // there, so y is still 0 afterwards.
    run(0.1f);
    EXPECT_FLOAT_EQ(node->localPosition().x, 10);
    EXPECT_FLOAT_EQ(node->localPosition().y, 0);
    EXPECT_FALSE(followUpDone);
    world.frame(0.05f);
    EXPECT_FLOAT_EQ(node->localPosition().y, 5);
    EXPECT_TRUE(followUpDone);
}

// Tries three ways of killing in both modes. Halfway through a linear move from 0 to 100 x is 50,
// so a quiet kill must leave 50 and a completing one must give 100.
TEST_F(TweenControlTest, KillStopsQuietlyOrCompletesFirst) {
    struct Case {
        const char* name;
        // The lambdas capture nothing, so a plain function pointer can hold them; each ignores the
        // arguments its way of killing does not need.
        void (*kill)(Node*, TweenRef, bool complete);
    } cases[] = {
        {"by target", [](Node* n, TweenRef, bool complete) { tween::kill(n, complete); }},
        {"by id", [](Node*, TweenRef, bool complete) { tween::killById("Move", complete); }},
        {"by handle", [](Node*, TweenRef t, bool complete) { t.kill(complete); }},
    };
    for (const Case& c : cases)
        for (bool complete : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (complete ? " completing" : " quietly"));
            // All six rounds share the node, so x has to return to 0 for the halfway value to be
            // 50 again.
            node->setLocalPosition({0, 0, 0});
            bool done = false;
            auto t = tween::moveLocalX(node, 100, 1).ease(Ease::Linear).id("Move").onComplete([&] { done = true; });
            run(0.5f);
            c.kill(node, t, complete);
            EXPECT_FALSE(t.active());
            EXPECT_EQ(done, complete);
            EXPECT_NEAR(node->localPosition().x, complete ? 100 : 50, 1e-3f);
            // Plays out the rest of the tween's original second, to show that a killed tween
            // neither moves the node again nor stays in the manager.
            run(0.5f);
            EXPECT_NEAR(node->localPosition().x, complete ? 100 : 50, 1e-3f);
            EXPECT_EQ(activeTweens(), 0u);
        }
}

TEST_F(TweenControlTest, KillByTargetTouchesOnlyThatTarget) {
    Node* other = world.createNode("other");
    auto* image = node->addComponent<Image>();
    tween::moveLocalX(node, 10, 1);
    tween::scale(node, 2.0f, 1);
    auto fade = tween::fade(image, 0.0f, 1);
    auto otherMove = tween::moveLocalX(other, 10, 1);
    // The count covers the move and the scale. The fade's target is the Image component, so a kill
    // by node passes it over although the image sits on that very node.
    EXPECT_EQ(tween::kill(node), 2);
    EXPECT_FALSE(tween::isTweening(node));
    EXPECT_TRUE(fade.active());
    EXPECT_TRUE(otherMove.active());
}

// Tweens on two nodes and an image, named and unnamed, with one name on two targets: every kill
// and query by id or target must touch the matching ones only.
class Crowd {
public:
    // Creates its own targets and starts all six tweens together, each lasting 1 s, so a test can
    // step for less than that without any of them ending by itself.
    explicit Crowd(World& world) {
        Node* a = world.createNode("a");
        Node* b = world.createNode("b");
        Image* image = world.createNode("c")->addComponent<Image>();
        // The order is a contract: a(), b() and image() pick their target by index and cast it
        // back to its concrete type, so moving an entry breaks those casts.
        targets = {a, b, image};
        tweens = {
            {"a.Slide", tween::moveLocalX(a, 10, 1).id("Slide")},
            {"a.unnamed", tween::scale(a, 2.0f, 1)},
            {"b.Slide", tween::moveLocalY(b, 10, 1).id("Slide")},
            {"b.Spin", tween::rotateLocal(b, {0, 0, 90}, 1).id("Spin")},
            {"b.unnamed", tween::scaleX(b, 3, 1)},
            {"c.Fade", tween::fade(image, 0.0f, 1).id("Fade")},
        };
    }
    // The labels of the tweens still running.
    std::set<std::string> alive() const {
        // Asks the refs afresh on each call, so a tween drops out whatever ended it.
        std::set<std::string> out;
        for (const auto& [label, ref] : tweens)
            if (ref.active()) out.insert(label);
        return out;
    }
    Node* a() const { return static_cast<Node*>(targets[0]); }
    Node* b() const { return static_cast<Node*>(targets[1]); }
    Image* image() const { return static_cast<Image*>(targets[2]); }

private:
    // Held as their common base Object, so that nodes and a component fit in one list.
    std::vector<Object*> targets;
    std::vector<std::pair<std::string, TweenRef>> tweens;
};

TEST_F(TweenControlTest, KillsByIdOrTargetStopOnlyTheMatchingTweens) {
    // Has to match the labels Crowd hands out. It is the precondition checked before each kill,
    // and also the expected result of the kills that match nothing.
    const std::set<std::string> all = {"a.Slide", "a.unnamed", "b.Slide", "b.Spin", "b.unnamed", "c.Fade"};
    struct Case {
        const char* what;
        std::function<int(World&, const Crowd&)> kill;
        // What the kill call must return; together with the survivors it adds up to the six tweens
        // of the crowd, for example 2 stopped and 4 left for "Slide".
        int stopped;
        std::set<std::string> survivors;
    };
    const Case cases[] = {
        {"id on two targets", [](World&, const Crowd&) { return tween::killById("Slide"); }, 2,
         {"a.unnamed", "b.Spin", "b.unnamed", "c.Fade"}},
        {"id in a world", [](World& w, const Crowd&) { return tween::killById(w, "Spin"); }, 1,
         {"a.Slide", "a.unnamed", "b.Slide", "b.unnamed", "c.Fade"}},
        {"id completing", [](World&, const Crowd&) { return tween::killById("Fade", true); }, 1,
         {"a.Slide", "a.unnamed", "b.Slide", "b.Spin", "b.unnamed"}},
        {"id nobody has", [](World&, const Crowd&) { return tween::killById("Nothing"); }, 0, all},
        {"empty id", [](World&, const Crowd&) { return tween::killById(""); }, 0, all},
        {"node", [](World&, const Crowd& c) { return tween::kill(c.a()); }, 2,
         {"b.Slide", "b.Spin", "b.unnamed", "c.Fade"}},
        {"component", [](World&, const Crowd& c) { return tween::kill(c.image(), true); }, 1,
         {"a.Slide", "a.unnamed", "b.Slide", "b.Spin", "b.unnamed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Crowd crowd(world);
        // Each round runs 0.25 s before the kill and 0.25 s after it, half of each tween's 1 s, so
        // a label missing from alive() was stopped by the kill and did not simply run out.
        run(0.25f);
        ASSERT_EQ(crowd.alive(), all);
        EXPECT_EQ(c.kill(world, crowd), c.stopped);
        EXPECT_EQ(crowd.alive(), c.survivors);
        run(0.25f);
        EXPECT_EQ(crowd.alive(), c.survivors) << "the survivors still run";
        // The rounds share one world, and a kill by id reaches tweens on several targets, so
        // survivors left here would be counted in the next round. Their targets are destroyed to
        // end them.
        for (Node* n : {crowd.a(), crowd.b(), &crowd.image()->node()}) n->destroy();
        // A frame of zero length gives the tween phase a chance to notice the missing targets
        // without moving game time on.
        world.frame(0);
    }
}

TEST_F(TweenControlTest, QueriesByIdOrTargetSeeOnlyTheMatchingTweens) {
    Crowd crowd(world);
    run(0.25f);
    EXPECT_TRUE(tween::isTweening(crowd.a(), "Slide"));
    EXPECT_FALSE(tween::isTweening(crowd.a(), "Spin")) << "b's name, not a's";
    EXPECT_FALSE(tween::isTweening(crowd.a(), "")) << "an empty id names no tween";
    EXPECT_TRUE(tween::isTweening(crowd.b(), "Spin"));
    EXPECT_TRUE(tween::isTweening(crowd.image(), "Fade"));
    EXPECT_FALSE(tween::isTweening(crowd.image(), "Slide"));
    EXPECT_TRUE(tween::isTweeningId("Spin"));
    EXPECT_FALSE(tween::isTweeningId("Nothing"));
    EXPECT_FALSE(tween::isTweeningId(""));

    tween::killById("Spin");
    EXPECT_FALSE(tween::isTweeningId("Spin"));
    EXPECT_FALSE(tween::isTweening(crowd.b(), "Spin"));
    EXPECT_TRUE(tween::isTweening(crowd.b(), "Slide")) << "another name on the same node";
    EXPECT_TRUE(tween::isTweeningId("Slide"));

    // One call takes "Slide" off both nodes. What remains is a's unnamed scale, b's unnamed scaleX
    // and the image's fade, since "Spin" has already gone.
    tween::killById("Slide");
    EXPECT_FALSE(tween::isTweening(crowd.a(), "Slide"));
    EXPECT_TRUE(tween::isTweening(crowd.a())) << "its unnamed tween still runs";
    EXPECT_TRUE(tween::isTweening(crowd.b()));
    tween::kill(crowd.a());
    EXPECT_FALSE(tween::isTweening(crowd.a()));
    EXPECT_TRUE(tween::isTweening(crowd.b())) << "another node's tweens";
    EXPECT_TRUE(tween::isTweening(crowd.image()));
}

TEST_F(TweenControlTest, KillWithCompleteFinishesASequenceInOrder) {
    std::vector<int> order;
    auto seq = tween::sequence(node)
                   .appendCallback([&] { order.push_back(1); })
                   .appendInterval(1.0f)
                   .appendCallback([&] { order.push_back(2); })
                   .loops(-1)
                   .onComplete([&] { order.push_back(3); });
    run(0.5f);
    // At 0.5 s only the first callback has run, as the interval lasts until 1 s. Completing plays
    // the rest of the pass, which adds 2, and then onComplete adds 3. Despite loops(-1), no number
    // appears twice.
    seq.kill(true);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(seq.active());
}

TEST_F(TweenControlTest, IsTweeningFollowsTheTweensOnATarget) {
    EXPECT_FALSE(tween::isTweening(node));
    tween::scale(node, 2.0f, 0.5f).delay(0.5f).id("ScaleAnim");
    EXPECT_TRUE(tween::isTweening(node));  // waiting counts
    EXPECT_TRUE(tween::isTweening(node, "ScaleAnim"));
    EXPECT_FALSE(tween::isTweening(node, "Other"));
    // 0.5 s of delay plus 0.25 s of play, so the tween is halfway; the next 0.25 s brings it to
    // its end at 1 s.
    run(0.75f);
    EXPECT_TRUE(tween::isTweening(node, "ScaleAnim"));
    run(0.25f);
    EXPECT_FALSE(tween::isTweening(node));
    EXPECT_FALSE(tween::isTweeningId("ScaleAnim"));

    tween::moveLocalX(node, 10, 1);
    node->destroy();  // gone at once, before the tween phase notices
    EXPECT_FALSE(tween::isTweening(node));
}

TEST_F(TweenControlTest, RefOfAnEndedTweenIsInert) {
    bool done = false;
    auto t = tween::moveLocalX(node, 10, 0.1f);
    run(0.1f);
    // The tween ended in run(0.1f), so each chained call works on a dead ref and must still return
    // one. If any setting took hold, kill(true) would fire the callback or the id "x" would be
    // found.
    t.ease(Ease::InBack).delay(1).loops(3).onComplete([&] { done = true; }).id("x").kill(true);
    run(1.0f);
    EXPECT_FALSE(done);
    EXPECT_FALSE(tween::isTweeningId("x"));

    // A default-constructed ref has never had a tween, and must accept the same calls.
    TweenRef empty;
    empty.kill();
    EXPECT_FALSE(empty.active());
}

TEST_F(TweenControlTest, RefOutlivingItsWorldIsInert) {
    TweenRef t;
    {
        // This world is destroyed at the closing brace while t lives on, so the ref has to notice
        // that its tween went with it.
        World other;
        t = tween::moveLocalX(other.createNode("n"), 10, 1);
        EXPECT_TRUE(t.active());
    }
    EXPECT_FALSE(t.active());
    t.kill(true);
}

TEST_F(TweenControlTest, BadInputWarnsAndLosesNothing) {
    // A null target yields an inert ref and one warning; this call and the next make two.
    EXPECT_FALSE(tween::moveLocalX(nullptr, 10, 1).active());
    EXPECT_FALSE(tween::sequence(static_cast<Node*>(nullptr)).active());
    EXPECT_EQ(warnings.size(), 2u);

    bool done = false;
    // The negative duration and the negative delay add one warning each, taking the count from 2
    // to 4. Both then act as 0, so a single frame finishes the move.
    tween::moveLocalX(node, 10, -1).delay(-2).onComplete([&] { done = true; });
    EXPECT_EQ(warnings.size(), 4u);
    world.frame(0.05f);  // plays as a zero-duration tween
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(node->localPosition().x, 10);
}

}  // namespace
}  // namespace eng
