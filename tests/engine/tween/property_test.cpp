// Every property family reaches the right value at known times, start values
// are read when the tween starts, and rotations pick their way round.
#include <functional>

#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/scene/rect_size.h"
#include "tests/engine/tween/tween_fixture.h"

namespace eng {
namespace {

// Checks the values that property tweens pass through, not just where they end. A table pairs a
// way to start each kind of tween with a way to read one number it changes, and a single loop runs
// the rows in turn on the same targets. The node hangs under a moved, turned and scaled parent, so
// that world and local values differ. The remaining tests cover untouched axes, the moment a start
// value is read and the direction of rotations.
class TweenPropertyTest : public TweenTest {
protected:
    // Member initialisers run before this body, so the parent and the components already exist
    // here. The parent's offset, its 30 degree turn and its double scale make a tween that
    // confuses world with local space miss its value.
    TweenPropertyTest() {
        parent->setLocalPosition({100, 50, 0});
        parent->setLocalRotationZ(30);
        parent->setLocalScale({2, 2, 1});
        node->setParent(parent, false);
        node->setLocalPosition({4, 8, 0});
    }
    // These initialisers use the base fixture's world and node, which are built first because base
    // classes are constructed before members.
    Node* parent = world.createNode("parent");
    Image* image = node->addComponent<Image>();
    FadeGroup* group = node->addComponent<FadeGroup>();
    RectSize* rect = node->addComponent<RectSize>();  // 100 x 100
};

// What a case may tween.
struct Targets {
    // The table is built before any fixture exists, so its lambdas cannot capture these objects
    // and get them as an argument instead. The pointers are borrowed.
    Node* node;
    Image* image;
    FadeGroup* group;
    RectSize* rect;
};

// read must return the same component that start drives towards the value in to; otherwise the
// interpolation checks compare unrelated numbers.
struct PropertyCase {
    const char* name;
    std::function<TweenRef(const Targets&)> start;  // to `to` over 1 s
    std::function<float(const Targets&)> read;      // the value it changes
    float to;
};

// Rows run in order and inherit what earlier ones left. "local position" ends with y at 20, so
// "local y" goes from 20 to -8 and reads 13 after a quarter. "world rotation" starts at 50, the
// parent's 30 plus the local 20. A new or moved row must still start away from its own end value.
const PropertyCase kPropertyCases[] = {
    {"world position", [](auto& t) { return tween::move(t.node, {5, 2, 0}, 1); },
     [](auto& t) { return t.node->position().x; }, 5},
    {"local position", [](auto& t) { return tween::moveLocal(t.node, {10, 20, 0}, 1); },
     [](auto& t) { return t.node->localPosition().y; }, 20},
    {"local x", [](auto& t) { return tween::moveLocalX(t.node, 40, 1); },
     [](auto& t) { return t.node->localPosition().x; }, 40},
    {"local y", [](auto& t) { return tween::moveLocalY(t.node, -8, 1); },
     [](auto& t) { return t.node->localPosition().y; }, -8},
    {"local rotation", [](auto& t) { return tween::rotateLocal(t.node, {0, 0, 20}, 1); },
     [](auto& t) { return t.node->localRotation().z; }, 20},
    {"world rotation", [](auto& t) { return tween::rotate(t.node, {0, 0, 90}, 1); },
     [](auto& t) { return t.node->rotation(); }, 90},
    {"uniform scale", [](auto& t) { return tween::scale(t.node, 3.0f, 1); },
     [](auto& t) { return t.node->localScale().z; }, 3},
    {"per-axis scale", [](auto& t) { return tween::scale(t.node, Vec3{2, 4, 1}, 1); },
     [](auto& t) { return t.node->localScale().y; }, 4},
    {"scale x", [](auto& t) { return tween::scaleX(t.node, 0.5f, 1); },
     [](auto& t) { return t.node->localScale().x; }, 0.5f},
    {"scale y", [](auto& t) { return tween::scaleY(t.node, 1.5f, 1); },
     [](auto& t) { return t.node->localScale().y; }, 1.5f},
    {"image alpha", [](auto& t) { return tween::fade(t.image, 0.0f, 1); },
     [](auto& t) { return t.image->color.a; }, 0},
    {"image colour", [](auto& t) { return tween::color(t.image, {0, 0.5f, 1, 1}, 1); },
     [](auto& t) { return t.image->color.g; }, 0.5f},
    {"group alpha", [](auto& t) { return tween::fade(t.group, 0.2f, 1); },
     [](auto& t) { return t.group->alpha; }, 0.2f},
    {"rect size", [](auto& t) { return tween::size(t.rect, {300, 40}, 1); },
     [](auto& t) { return t.rect->size.x; }, 300},
};

TEST_F(TweenPropertyTest, EachFamilyHitsItsValuesAtKnownTimes) {
    Targets targets{node, image, group, rect};
    for (const PropertyCase& c : kPropertyCases) {
        SCOPED_TRACE(c.name);
        float from = c.read(targets);
        // With equal ends the checks below would pass even if the tween did nothing.
        ASSERT_NE(from, c.to);
        TweenRef t = c.start(targets).ease(Ease::Linear);
        run(0.25f);
        // Linear easing makes the expected value a plain proportion: "rect size" goes from 100 to
        // 300, so it reads 150 here and 250 at 0.75 s.
        EXPECT_NEAR(c.read(targets), from + (c.to - from) * 0.25f, 1e-3f);
        run(0.5f);
        EXPECT_NEAR(c.read(targets), from + (c.to - from) * 0.75f, 1e-3f);
        run(0.25f);
        EXPECT_NEAR(c.read(targets), c.to, 1e-4f);
        EXPECT_FALSE(t.active());
    }
}

TEST_F(TweenPropertyTest, SingleAxisTweensLeaveTheOtherAxesAlone) {
    // Different values on each axis show up any axis that a tween overwrites by mistake.
    node->setLocalScale({1, 2, 3});
    tween::moveLocalX(node, 40, 0.2f);
    tween::scaleY(node, 5, 0.2f);
    run(0.2f);
    EXPECT_EQ(node->localPosition(), (Vec3{40, 8, 0}));
    EXPECT_EQ(node->localScale(), (Vec3{1, 5, 3}));
}

TEST_F(TweenPropertyTest, StartValueIsReadWhenTheTweenStartsAfterItsDelay) {
    tween::moveLocalX(node, 100, 1).ease(Ease::Linear).delay(0.5f);
    run(0.3f);
    EXPECT_FLOAT_EQ(node->localPosition().x, 4);  // still waiting
    node->setLocalPosition({60, 8, 0});
    run(0.7f);  // 0.5 s into the tween
    // The two runs make 1 s, of which 0.5 s was delay, so the tween is halfway from 60 to 100. Had
    // the start been read when the tween was made, x would be 52.
    EXPECT_NEAR(node->localPosition().x, 80, 1e-3f);
}

TEST_F(TweenPropertyTest, RotationsTurnTheShortWayUnlessToldOtherwise) {
    struct Case {
        float from, to;
        RotateMode mode;
        float halfway;
    } cases[] = {
        {350, 20, RotateMode::Shortest, 5},     // up through 360, not down by 330
        {10, 300, RotateMode::Shortest, 335},   // down through 0 (335 is -25)
        {0, 360, RotateMode::Beyond360, 180},   // one full spin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        node->setLocalRotationZ(c.from);
        tween::rotateLocal(node, {0, 0, c.to}, 1, c.mode).ease(Ease::Linear);
        run(0.5f);
        // Angles on the way read back within one turn: 350 plus half of 30 is 365, read as 5, and
        // 10 minus half of 70 is -25, read as 335.
        EXPECT_NEAR(node->localRotation().z, c.halfway, 1e-3f);
        run(0.5f);
        // The end angle reads back as it was given, so the full spin ends at 360 and not at 0.
        EXPECT_FLOAT_EQ(node->localRotation().z, c.to);
    }
}

}  // namespace
}  // namespace eng
