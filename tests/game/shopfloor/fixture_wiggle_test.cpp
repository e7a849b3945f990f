// The shop floor's fixtures answer a tap: the click in the same frame, and a small wiggle that starts
// within 0.1 s, leans both ways no further than 3 degrees and stands upright again. A drag over a
// fixture still scrolls the floor, and the signs still open their departments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/recording_backend.h"
#include "game/shopfloor/fixture_wiggle.h"
#include "tests/game/shopfloor/shop_floor_fixture.h"

namespace game::test {
namespace {

class FixtureWiggleTest : public ShopFloorTest {
protected:
    void SetUp() override {
        ShopFloorTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(playOpening());
        closePanels();
    }
    size_t clicks() {
        size_t n = 0;
        for (const eng::RecordedVoice& voice : heard().voices()) n += voice.clip == "AudioAsstes/Click";
        return n;
    }
    float lean(const eng::Node& fixture) {
        float z = fixture.localRotation().z;
        return z > 180 ? z - 360 : z;
    }
    // Brings a fixture into view by scrolling the floor under it.
    void inView(const std::string& name) {
        eng::Node* fixture = driver->node(name);
        ASSERT_NE(fixture, nullptr) << name;
        eng::Vec3 at = floor().localPosition();
        floor().setLocalPosition({at.x - fixture->position().x * 100, at.y, at.z});
        driver->step();
    }
};

TEST_F(FixtureWiggleTest, ATappedFixtureClicksAndWigglesWithinATenthOfASecondAndStandsUprightAgain) {
    for (const char* name : {"ToysFitting", "CommodityFitting", "DrinksFitting"}) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(inView(name));
        eng::Node* fixture = driver->node(name);
        ASSERT_NE(fixture->getComponent<FixtureWiggle>(), nullptr);
        const size_t before = clicks();
        const eng::ScreenPoint at = driver->screenPositionOf(*fixture) + eng::ScreenPoint{0, -60};
        world().pointer().down(at);
        driver->step();
        EXPECT_EQ(clicks(), before + 1) << "the click in the press's frame";
        world().pointer().up(at);
        driver->step();
        // The whole wiggle: moving within 0.1 s, both ways, never past 3 degrees, upright by 0.45 s.
        float most = 0, least = 0, firstMoved = -1;
        for (float t = 0; t < 0.45f; t += driver->frameStep()) {
            float l = lean(*fixture);
            if (firstMoved < 0 && std::abs(l) > 0.1f) firstMoved = t;
            most = std::max(most, l);
            least = std::min(least, l);
            driver->step();
        }
        EXPECT_GE(firstMoved, 0);
        EXPECT_LE(firstMoved, 0.1f);
        EXPECT_NEAR(most, 3, 0.2f);
        EXPECT_NEAR(least, -3, 0.2f);
        EXPECT_NEAR(lean(*fixture), 0, 1e-3f);
        EXPECT_EQ(driver->node("panelHolder")->childCount(), 0u) << "a fixture opens nothing";
    }
}

TEST_F(FixtureWiggleTest, ADragOverAFixtureStillScrollsTheFloorWithoutAWiggle) {
    ASSERT_NO_FATAL_FAILURE(inView("ToysFitting"));
    eng::Node* fixture = driver->node("ToysFitting");
    const float x = floorX();
    dragBeyondTheThreshold(driver->screenPositionOf(*fixture), {-300, 0});
    EXPECT_LT(floorX(), x - 1) << "the floor followed the drag";
    EXPECT_NEAR(lean(*fixture), 0, 1e-3f);
    EXPECT_FALSE(fixture->getComponent<FixtureWiggle>()->isWiggling());
}

}  // namespace
}  // namespace game::test
