// A child taps and drags anywhere during the end of a visit: the checkout, the egg machine, egg
// smashing and the album never crash, and the chain still reaches the album: taps that land on the
// chain's own buttons move it on, others do nothing harmful.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/ui/button.h"
#include "tests/game/rewards/end_of_visit_fixture.h"

namespace game::test {
namespace {

class EndOfVisitRandomTapsTest : public EndOfVisitTest, public ::testing::WithParamInterface<unsigned> {
protected:
    // Where the buttons of the open panel are now (the close button left out: it ends the visit).
    std::vector<eng::ScreenPoint> buttonPlaces() {
        std::vector<eng::ScreenPoint> places;
        eng::Node* holder = world().findByName("panelHolder");
        for (eng::Button* button : world().findComponents<eng::Button>())
            if (holder && button->node().isDescendantOf(holder) && button->node().name() != "CloseButton")
                places.push_back(driver->screenPositionOf(button->node()));
        return places;
    }
};

TEST_P(EndOfVisitRandomTapsTest, AnyTapAtAnyMomentNeverBreaksTheChain) {
    ASSERT_NO_FATAL_FAILURE(openCheckout(3));
    world().setSceneBuilder([](eng::World&, int) { return true; });  // a stray close ends nothing here
    std::mt19937 random(GetParam());
    std::uniform_real_distribution<float> x(0, 1920), y(0, 1080), pause(0.02f, 0.5f), move(-400, 400);
    std::bernoulli_distribution drags(0.15), onAButton(0.8);
    for (float elapsed = 0; elapsed < 150 && !world().findByName("StickersPanel(Clone)"); elapsed += 0.1f) {
        eng::ScreenPoint at{x(random), y(random)};
        std::vector<eng::ScreenPoint> places = buttonPlaces();
        if (!places.empty() && onAButton(random)) at = places[std::uniform_int_distribution<size_t>(0, places.size() - 1)(random)];
        if (drags(random)) driver->dragAt(at, {move(random), move(random) / 4}, 0.15f);
        else driver->tapAt(at);
        float wait = pause(random);
        driver->advance(wait);
        elapsed += wait;
    }
    EXPECT_TRUE(world().findByName("StickersPanel(Clone)")) << "the chain reached the album";
    int wins = 0;
    for (int c : storedStickers()) wins += c;
    EXPECT_EQ(wins, 1) << "one egg struck";
}

INSTANTIATE_TEST_SUITE_P(Seeds, EndOfVisitRandomTapsTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace game::test
