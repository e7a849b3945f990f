// The star flight: the Bézier samples through three, four or more waypoints, the stepping in game
// time at any frame rate, the end of the flight, and the path chosen for each produce.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/particles/particle_effect.h"
#include "engine/scene/node.h"
#include "engine/testing/test_driver.h"
#include "game/departments/vegetables/born_star_controler.h"
#include "game/effects/move_bezier_curvet.h"
#include "tests/game/departments/vegetables/produce_fixture.h"

namespace game::test {
namespace {

constexpr float kStep = 1.0f / 60;  // one curve sample a frame at 60 frames a second

// A bare world holding waypoint nodes and a star node with a particle effect.
class StarFlightTest : public ::testing::Test {
protected:
    // Replaces the whole world, so the `star`, `stars` and `mover` of an earlier call are dead and
    // are set anew here. `points` must hold at least one place.
    void make(float frameSeconds, const std::vector<eng::Vec3>& points) {
        driver = std::make_unique<eng::TestDriver>(1920, 1080, frameSeconds);
        ways.clear();
        for (size_t k = 0; k < points.size(); ++k) {
            eng::Node* w = driver->world().createNode("P" + std::to_string(k));
            w->setPosition(points[k]);
            ways.emplace_back(w);
        }
        star = driver->world().createNode("Star");
        stars = star->addComponent<eng::ParticleEffect>();
        stars->playOnStart = false;
        // Looping keeps the effect from running out by itself, so a test that finds it stopped
        // knows the mover stopped it.
        stars->looping = true;
        star->setPosition(points.front());
        mover = star->addComponent<MoveBezierCurvet>();
        mover->SetBezierCurvet(star, ways, kStep, true);
        stars->play();
    }
    // Game time until the mover stops, stepping frames; negative if it never does within `limit`.
    double flightSeconds(double limit = 10) {
        double start = driver->world().clock().time();
        // A mover that has already stopped gives 0. The limit is checked after each step, so the
        // wait overruns it by a frame at most.
        while (!mover->isStop) {
            driver->step();
            if (driver->world().clock().time() - start > limit) return -1;
        }
        return driver->world().clock().time() - start;
    }

    // Declared first, hence destroyed last: the handles in `ways` go before the world they point
    // into.
    std::unique_ptr<eng::TestDriver> driver;
    std::vector<eng::Handle<eng::Node>> ways;
    eng::Node* star = nullptr;
    eng::ParticleEffect* stars = nullptr;
    MoveBezierCurvet* mover = nullptr;
};

void expectNear(eng::Vec3 a, eng::Vec3 b, const std::string& what) {
    EXPECT_LT((a - b).length(), 1e-5f) << what << ": (" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
}

TEST_F(StarFlightTest, TheSamplesRunFromTheFirstWaypointToTheEndOfTheCurveAndRepeatTheEnd) {
    const eng::Vec3 p0{0, 0, 0}, p1{1, 3, 0}, p2{4, 3, 0}, p3{5, 0, 0}, p4{9, 9, 0};
    struct Case {
        const char* what;
        std::vector<eng::Vec3> points;
        eng::Vec3 end, half;  // sample 100, and sample 50 (t = 0.5)
    };
    // The half-way values by hand: weights 1/4, 1/2, 1/4 give (1.5, 2.25) for three waypoints, and
    // 1/8, 3/8, 3/8, 1/8 give (2.5, 2.25) for four. With five, p4 has no weight and the curve
    // still ends at p3, (5, 0).
    const Case cases[] = {
        {"three: quadratic", {p0, p1, p2}, p2, (p0 * 0.25f) + (p1 * 0.5f) + (p2 * 0.25f)},
        {"four: cubic", {p0, p1, p2, p3}, p3, (p0 * 0.125f) + (p1 * 0.375f) + (p2 * 0.375f) + (p3 * 0.125f)},
        {"five: the first four shape it", {p0, p1, p2, p3, p4}, p3,
         (p0 * 0.125f) + (p1 * 0.375f) + (p2 * 0.375f) + (p3 * 0.125f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        make(1.0f / 60, c.points);
        ASSERT_EQ(mover->Points.size(), 200u);
        expectNear(mover->Points[0], p0, "first");
        expectNear(mover->Points[50], c.half, "half way");
        expectNear(mover->Points[100], c.end, "end");
        for (size_t k = 101; k < 200; ++k) expectNear(mover->Points[k], c.end, "after the end " + std::to_string(k));
        // Without this, a curve that reached its end early and waited there would pass the checks
        // above.
        EXPECT_GT((mover->Points[99] - c.end).length(), 1e-3f);  // still on the way one sample before
    }
}

TEST_F(StarFlightTest, TheFlightLastsNinetyNineStepsOfGameTimeAtThirtyAndAtSixtyFramesASecond) {
    const std::vector<eng::Vec3> path{{0, 0, 0}, {1, 3, 0}, {4, 3, 0}, {5, 0, 0}};
    // At 24 frames a second a frame spans 2.5 curve steps. A mover that dropped the odd half would
    // take two steps a frame, 50 frames or about 2.08 s, and miss the expected 1.65 s.
    for (float fps : {60.0f, 30.0f, 24.0f}) {
        SCOPED_TRACE(fps);
        make(1 / fps, path);
        double seconds = flightSeconds();
        // The stop is seen only at the end of a frame, so the measured time may be out by up to
        // one frame.
        EXPECT_NEAR(seconds, 99 * kStep, 1 / fps + 1e-4) << "about 1.65 s";
        EXPECT_EQ(mover->i, 99);
        expectNear(star->position(), path.back(), "stopped at the end");
        EXPECT_FALSE(stars->isPlaying());
        driver->advance(1);
        expectNear(star->position(), path.back(), "stays there");
        // The samples after 100 repeat the end, so a mover still running would leave the star in
        // place too; the unchanged `i` is what shows that it has stopped.
        EXPECT_EQ(mover->i, 99);
    }
}

TEST_F(StarFlightTest, TheFirstStepShowsTheSecondSampleAndAMoverWithoutItsEndKeepsCycling) {
    make(1.0f / 60, {{0, 0, 0}, {1, 3, 0}, {4, 3, 0}, {5, 0, 0}, {9, 9, 0}});  // the last waypoint is off the curve
    driver->step();
    expectNear(star->position(), mover->Points[2], "first step");
    // Six seconds are 360 steps, more than a full round of 199, so the mover passes the curve's
    // end and starts again within the limit.
    EXPECT_LT(flightSeconds(6), 0);  // never stops
    EXPECT_TRUE(stars->isPlaying());
    // It shows samples 1 to 199 (steps 0 to 198) and starts again: 199 steps a round.
    int before = mover->i;
    // One step short of a round must differ and the next must match; together they fix the round
    // at exactly 199 steps.
    driver->step(198);
    EXPECT_NE(mover->i, before);
    driver->step();
    EXPECT_EQ(mover->i, before);
}

TEST_F(StarFlightTest, TooFewWaypointsLeaveTheMoverStoppedWithAWarning) {
    make(1.0f / 60, {{0, 0, 0}, {1, 3, 0}, {4, 3, 0}});
    // Running after the valid set-up, so the stop below comes from the second call, with its two
    // waypoints.
    ASSERT_FALSE(mover->isStop);
    mover->SetBezierCurvet(star, {ways[0], ways[1]}, kStep, true);
    EXPECT_TRUE(mover->isStop);
    EXPECT_TRUE(driver->logged("needs three or more waypoints"));
    eng::Vec3 at = star->position();
    driver->step(10);
    expectNear(star->position(), at, "did not move");
}

class StarPathTest : public ProduceTest {};

TEST_F(StarPathTest, EachBaggedProduceFliesItsOwnPathAndAnyOtherNameTheTomatoPath) {
    struct Case {
        const char* name;
        const char* path;  // the waypoints' folder under Scale/StarPaths
    };
    const Case cases[] = {{"daizhuangbaicai", "Cabbage"}, {"daizhuangchengzi", "Orange"}, {"daizhuangputao", "Grape"},
                          {"daizhuangxihongshi", "Tomato"}, {"somethingElse", "Tomato"}};
    ASSERT_NO_FATAL_FAILURE(openScale(FruitType::Tomato));
    BornStarControler* flight = root->getComponent<BornStarControler>();
    ASSERT_NE(flight, nullptr);
    eng::Node* starNode = root->find("Star");
    EXPECT_FALSE(root->find("Star/Head")->activeSelf());
    EXPECT_FALSE(starNode->getComponent<eng::ParticleEffect>()->isPlaying());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Node* folder = root->find(std::string("Scale/StarPaths/") + c.path);
        ASSERT_NE(folder, nullptr);
        const std::vector<eng::Handle<eng::Node>>& path = flight->PathFor(c.name);
        ASSERT_EQ(path.size(), folder->childCount());
        // Compared by identity and by index, because the order of the folder's children is the
        // order of the flight.
        for (size_t k = 0; k < path.size(); ++k) EXPECT_EQ(path[k].get(), folder->child(k));
        flight->SetParticalSystem(c.name);
        // No frame has run since the call: the star is put on the first waypoint at once.
        EXPECT_LT((starNode->position() - folder->child(0)->position()).length(), 1e-5f);
        EXPECT_TRUE(root->find("Star/Head")->activeSelf());
        // The flight's 1.65 s and a little over. It has to end before the next row, or the head
        // shown there could be left over from this flight.
        driver->advance(99 * kStep + 0.02f);
        EXPECT_LT((starNode->position() - folder->child(folder->childCount() - 1)->position()).length(), 1e-4f);
        EXPECT_FALSE(starNode->getComponent<eng::ParticleEffect>()->isPlaying());
        EXPECT_FALSE(root->find("Star/Head")->activeSelf());
    }
}

}  // namespace
}  // namespace game::test
