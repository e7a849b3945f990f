// RewardedVideoCard: drawn over the whole game, with the countdown and the red close button top right.
#include "game/ads/rewarded_video_card.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/offscreen.h"
#include "engine/render/scene_renderer.h"
#include "engine/resources/resource_store.h"
#include "engine/scene/world.h"
#include "game/ads/local_ad_network.h"

namespace game {
namespace {

struct Rgb {
    int r, g, b;
};

Rgb pixel(SDL_Surface* s, int x, int yFromTop) {
    Uint32 p = static_cast<const Uint32*>(s->pixels)[yFromTop * (s->pitch / 4) + x];
    Uint8 r, g, b;
    SDL_GetRGB(p, s->format, &r, &g, &b);
    return {r, g, b};
}

TEST(RewardedVideoCardTest, CoversTheScreenWithCountdownAndCloseButton) {
    eng::ResourceStore::instance().setRoot(ASSETS_DIR);
    AdSettings settings;
    settings.videoSeconds = 3;
    LocalAdNetwork network(settings);
    eng::OffscreenTarget target(384, 216);
    ASSERT_NE(target.renderer(), nullptr);
    eng::World world;
    world.camera().setScreenSize(384, 216);
    auto ad = network.createRewarded("unit", nullptr);
    RewardedVideoCard* card = RewardedVideoCard::open(ad, settings.videoSeconds, AdOutcome::Watched);
    ASSERT_NE(card, nullptr);
    world.frame(0.5f);
    eng::SceneRenderer renderer(target.renderer());
    renderer.draw(world);

    EXPECT_EQ(world.findByName("Countdown")->getComponent<eng::Text>()->text, "3");
    Rgb corner = pixel(target.surface(), 10, 10);  // the sky backdrop, not the black clear colour
    EXPECT_GT(corner.b, 200);
    // The close button's centre: 100 layout units in from the top right, five units a pixel.
    Rgb close = pixel(target.surface(), 384 - 20 + 6, 20);
    EXPECT_GT(close.r, 200);
    EXPECT_LT(close.g, 160);
}

}  // namespace
}  // namespace game
