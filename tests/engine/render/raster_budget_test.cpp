// What the raster cache holds: plain-colour sprites as rectangles and never
// rasterised, rasters no larger than the screen, a byte budget evicting the
// least recently drawn, and ageing by the world's frames rather than by draws.
#include <gtest/gtest.h>

#include "engine/render/sprite_rasters.h"
#include "tests/engine/render/render_scene.h"

namespace eng::test {
namespace {

constexpr uint64_t kKeepUnusedFrames = 120;  // an unused texture lives two seconds of frames

class RasterBudgetTest : public RenderScene {
protected:
    static Vec2 sizeOf(SDL_Texture* texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
};

TEST_F(RasterBudgetTest, PlainColourSpritesAreFilledRectanglesNeverRasterised) {
    // A veil stretched far past the screen, half see-through, over a white square.
    picture("Under", nullptr, {-300, 0}, {400, 400}, "Square");
    Image* tinted = picture("Tinted", nullptr, {500, 0}, {200, 200}, "Wide", kGreenTint);
    Image* veil = picture("Veil", nullptr, {}, {40000, 24000}, "Veil");
    for (int frame = 0; frame < 3; ++frame) draw();
    EXPECT_EQ(renderer.spriteRasterCount(), 0u) << "no texture for any of them";
    EXPECT_EQ(renderer.rasterStats().plainSprites, 3u);
    EXPECT_EQ(renderer.rasterStats().textureBytes, 0u);
    const PixelCheck checks[] = {
        {"white under the half veil", {-300, 0}, {128, 128, 128}},
        {"the background under the half veil", {-800, 400}, {20, 20, 20}},
        {"orange tinted green, veiled", {500, 0}, {0, 68, 0}},
    };
    for (const PixelCheck& c : checks) EXPECT_TRUE(pixelAt(c.at).near(c.expected, c.tolerance)) << c.what << ": " << pixelAt(c.at);
    veil->node().setActive(false);
    tinted->setAlpha(0.5f);
    draw();
    EXPECT_TRUE(pixelAt({-300, 0}).near({255, 255, 255}, 2)) << pixelAt({-300, 0});
    EXPECT_TRUE(pixelAt({500, 0}).near({20, 88, 20}, 3)) << "half of the tinted orange over the background: "
                                                         << pixelAt({500, 0});
}

TEST_F(RasterBudgetTest, NoRasterIsLargerThanTheScreenInEitherDirection) {
    SpriteRasters rasters(target.renderer());
    rasters.setScreenSize(kWidth, kHeight);
    struct Case {
        const char* sprite;
        float pixelHeight;
        Vec2 expected;  // at most the screen, the sprite's own shape
    };
    const Case cases[] = {
        {"Framed", 5000, {216, 216}},   // the screen's height caps a square
        {"Banner", 5000, {384, 96}},    // the screen's width caps a wide one first
        {"Framed", 100, {106, 106}},    // smaller than the screen: its bucket
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sprite) + " at " + std::to_string(c.pixelHeight));
        SDL_Texture* texture = rasters.texture(ResourceStore::instance().sprite(c.sprite), c.pixelHeight, 1);
        ASSERT_NE(texture, nullptr);
        Vec2 size = sizeOf(texture);
        EXPECT_NEAR(size.x, c.expected.x, 1);
        EXPECT_NEAR(size.y, c.expected.y, 1);
    }
    // Stretched unevenly past the screen, the raster keeps the sprite's shape.
    Image* stretched = picture("Stretched", nullptr, {}, {20000, 3000}, "Framed");
    draw();
    ASSERT_EQ(renderer.spriteRasterCount(), 1u);
    EXPECT_LE(renderer.rasterStats().peakTextureBytes, size_t{217} * 217 * 4);  // SDL_image rounds up
    EXPECT_TRUE(pixelAt({0, 0}).near({255, 255, 255}, 2)) << pixelAt({0, 0});
    (void)stretched;
}

TEST_F(RasterBudgetTest, OverTheBudgetTheLeastRecentlyDrawnGoFirst) {
    Image* a = picture("A", nullptr, {}, {800, 800}, "Framed");      // 160 px
    Image* b = picture("B", nullptr, {}, {800, 800}, "Quadrants");   // 160 px, the same bytes
    Image* c = picture("C", nullptr, {}, {900, 900}, "Framed");      // 180 px, a little more
    auto only = [&](Image* shown) {
        for (Image* image : {a, b, c}) image->node().setActive(image == shown);
        draw();
    };
    only(a);
    size_t one = renderer.rasterStats().textureBytes;
    ASSERT_GT(one, 0u);
    // Room for A and C, not for all three.
    renderer.setTextureBudget(one * 12 / 5);
    only(b);
    only(a);  // now B is the least recently drawn
    only(c);
    EXPECT_EQ(renderer.rasterStats().evicted, 1u);
    EXPECT_LE(renderer.rasterStats().textureBytes, renderer.textureBudget());
    uint64_t made = renderer.rasterStats().rastersMade;
    only(a);
    EXPECT_EQ(renderer.rasterStats().rastersMade, made) << "A was kept";
    only(b);
    EXPECT_EQ(renderer.rasterStats().rastersMade, made + 1) << "B was evicted and is made again";
    EXPECT_TRUE(pixelAt({100, -100}).near({255, 0, 0}, 2)) << pixelAt({100, -100});

    // A frame that needs more than the budget keeps everything it draws.
    renderer.setTextureBudget(1);
    for (Image* image : {a, b, c}) image->node().setActive(true);
    draw();
    EXPECT_EQ(renderer.spriteRasterCount(), 3u);
}

// Moving from one scene or panel to the next: the old rasters go before the new ones are made.
TEST_F(RasterBudgetTest, TheBudgetHoldsWhileANewFrameMakesItsRasters) {
    Image* a = picture("A", nullptr, {}, {800, 800}, "Framed");
    Image* b = picture("B", nullptr, {}, {800, 800}, "Quadrants");
    b->node().setActive(false);
    draw();
    size_t one = renderer.rasterStats().textureBytes;
    ASSERT_GT(one, 0u);
    renderer.setTextureBudget(one * 3 / 2);  // room for one of them
    a->node().setActive(false);
    b->node().setActive(true);
    draw();
    EXPECT_LE(renderer.rasterStats().peakTextureBytes, renderer.textureBudget()) << "A and B were held at once";
    EXPECT_TRUE(pixelAt({100, -100}).near({255, 0, 0}, 2)) << pixelAt({100, -100});
}

TEST_F(RasterBudgetTest, RastersAgeByTheWorldsFramesNotByDraws) {
    Image* image = picture("Once", nullptr, {}, {400, 400}, "Framed");
    draw();
    image->node().setActive(false);
    // A headless run draws only for its captures: 300 frames, two draws.
    for (uint64_t i = 0; i < kKeepUnusedFrames / 2; ++i) world.frame(1.0f / 60);
    draw();
    EXPECT_EQ(renderer.spriteRasterCount(), 1u) << "half the time: still kept";
    for (uint64_t i = 0; i < kKeepUnusedFrames / 2 + 1; ++i) world.frame(1.0f / 60);
    draw();
    EXPECT_EQ(renderer.spriteRasterCount(), 0u) << "unused for longer than kept";
}

}  // namespace
}  // namespace eng::test
