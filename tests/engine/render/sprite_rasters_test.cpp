// Sprite rasters: the size buckets, sizes rasterised, sharing, failures and
// how a scale tween and a resize use the cache (on sprites of more than one
// colour: plain ones are never rasterised, raster_budget_test.cpp).
#include "engine/render/sprite_rasters.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/raster_bucket.h"
#include "tests/engine/render/render_scene.h"

namespace eng::test {
namespace {

constexpr uint64_t kKeepUnusedFrames = 120;  // an unused texture lives two seconds of frames

TEST(RasterBucketTest, CoversTheSizeWithinOneStepAndStaysCapped) {
    int previous = 0;
    std::set<int> bucketsFrom100To200;
    // Half steps are exact in a float, so the sizes do not drift, and going on to 6000 exercises
    // the cap at 4096 as well.
    for (float pixels = 0; pixels <= 6000; pixels += 0.5f) {
        int bucket = rasterBucket(pixels);
        // Up to the cap a raster is at least as large as it is drawn, so it is not magnified.
        ASSERT_GE(bucket, std::min(pixels, 4096.0f)) << pixels;
        // The 16 covers tiny sizes, which are raised to the smallest raster; the + 1 allows for
        // rounding up to a whole pixel.
        ASSERT_LE(bucket, std::max(16.0f, pixels * kRasterStep + 1)) << pixels;
        ASSERT_LE(bucket, 4096) << pixels;
        // Buckets must not shrink as the size grows, or a sprite drawn larger could get a coarser
        // raster.
        ASSERT_GE(bucket, previous) << pixels;
        previous = bucket;
        if (pixels >= 100 && pixels <= 200) bucketsFrom100To200.insert(bucket);
    }
    EXPECT_LE(bucketsFrom100To200.size(), 7u);
    // The second argument replaces the default cap, and sizes below the minimum, even negative
    // ones, give the minimum.
    EXPECT_EQ(rasterBucket(3000, 1000), 1000);
    EXPECT_EQ(rasterBucket(-5), kMinRasterSize);
}

class SpriteRastersTest : public RenderScene {
protected:
    // A cache separate from the renderer's, given its frame numbers by hand. As a member of the
    // derived fixture it is destroyed before `target`, whose SDL renderer it uses.
    SpriteRasters rasters{target.renderer()};
    SpritePtr sprite(const char* name) { return ResourceStore::instance().sprite(name); }

    static Vec2 sizeOf(SDL_Texture* texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
};

TEST_F(SpriteRastersTest, RasterisesSvgsAtTheDrawnSizeAndPngsAtTheirOwn) {
    struct Case {
        const char* sprite;
        float pixelHeight;
        // Inclusive bounds: the drawn size at least, and the size after rounding up to the next
        // bucket at most.
        Vec2 minSize, maxSize;
    };
    // No screen size is set here, so the 4096 cap applies. Banner is four times as wide as tall:
    // at 2000 pixels high it would be 8000 wide, so the width stops at 4096 and the height follows
    // at 1024. Halves is a PNG and stays 4 x 4 whatever height is asked for.
    const Case cases[] = {
        {"Framed", 300, {300, 300}, {339, 339}},
        {"Framed", 4, {16, 16}, {16, 16}},
        {"Banner", 100, {400, 100}, {452, 113}},
        {"Banner", 2000, {4000, 1000}, {4096, 1024}},  // the width reaches the cap first
        {"Halves", 500, {4, 4}, {4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sprite) + " at " + std::to_string(c.pixelHeight));
        SDL_Texture* texture = rasters.texture(sprite(c.sprite), c.pixelHeight, 1);
        ASSERT_NE(texture, nullptr);
        Vec2 size = sizeOf(texture);
        EXPECT_GE(size.x, c.minSize.x);
        EXPECT_GE(size.y, c.minSize.y);
        EXPECT_LE(size.x, c.maxSize.x);
        EXPECT_LE(size.y, c.maxSize.y);
    }
}

TEST_F(SpriteRastersTest, SharesTexturesPerBucketAndDropsUnusedOnes) {
    SDL_Texture* first = rasters.texture(sprite("Framed"), 100, 1);
    // Both heights round up to the same bucket. The call also moves the raster's last use from
    // frame 1 to frame 2, which decides the drop below.
    EXPECT_EQ(rasters.texture(sprite("Framed"), 101, 2), first);
    SDL_Texture* larger = rasters.texture(sprite("Framed"), 200, 3);
    EXPECT_NE(larger, first);
    // A PNG has one raster at its own size, so very different heights share it and it adds just
    // one to the count.
    EXPECT_EQ(rasters.texture(sprite("Halves"), 10, 3), rasters.texture(sprite("Halves"), 3000, 3));
    EXPECT_EQ(rasters.size(), 3u);

    // Drops what was last used before the given frame; the two rasters used in frame 3 itself
    // stay. Pointers to dropped textures must not be used afterwards.
    rasters.dropUnusedBefore(3);  // the 100-pixel raster was last used in frame 2
    EXPECT_EQ(rasters.size(), 2u);
    rasters.clear();
    EXPECT_EQ(rasters.size(), 0u);
    EXPECT_NE(rasters.texture(sprite("Framed"), 100, 4), nullptr);
}

TEST_F(SpriteRastersTest, ASpriteThatCannotBeLoadedIsLoggedOnceAndSkipped) {
    auto missing = std::make_shared<const Sprite>("Gone", TEST_FIXTURES "/render/Gone.svg", Sprite::Format::Svg,
                                                  Vec2{100, 100});
    auto brokenPng = std::make_shared<const Sprite>("BrokenPng", TEST_FIXTURES "/render/Broken.png",
                                                    Sprite::Format::Png, Vec2{100, 100});
    // The list is built before the loop clears the log, so a line logged while fetching a sprite
    // is not counted.
    for (const SpritePtr& bad : {sprite("Broken"), missing, brokenPng}) {
        SCOPED_TRACE(bad->resourcePath());
        logLines.clear();
        // The second 50 repeats a size and 300 asks for another bucket, yet one warning is
        // expected in all: a failure is remembered for the sprite, not for each size.
        for (float height : {50.0f, 50.0f, 300.0f}) EXPECT_EQ(rasters.texture(bad, height, 1), nullptr);
        auto warnings = lines(log::Level::Warning);
        // Must stop the test on failure, since the next line reads the first warning.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(bad->resourcePath()), std::string::npos) << warnings[0];
    }
    EXPECT_EQ(rasters.texture(nullptr, 50, 1), nullptr);
    // Earlier failures must not stop the cache from serving a good sprite.
    EXPECT_NE(rasters.texture(sprite("Framed"), 50, 1), nullptr);
}

TEST_F(SpriteRastersTest, AScaleTweenReusesAFewRastersAndAClearStartsAgain) {
    Image* image = picture("Pulse", nullptr, {}, {200, 200}, "Framed");
    // The scale runs from 1 to 1.5, so 61 draws at slowly growing sizes must share a handful of
    // buckets instead of making a texture each.
    for (int frame = 0; frame <= 60; ++frame) {
        float scale = 1 + 0.5f * static_cast<float>(frame) / 60;
        image->node().setLocalScale({scale, scale, 1});
        draw();
    }
    EXPECT_GE(renderer.spriteRasterCount(), 2u);
    EXPECT_LE(renderer.spriteRasterCount(), 5u);  // 40 to 60 pixels tall

    for (uint64_t frame = 0; frame <= kKeepUnusedFrames; ++frame) draw();
    EXPECT_EQ(renderer.spriteRasterCount(), 1u);  // only the size still drawn is kept

    renderer.clearRasterCache();
    EXPECT_EQ(renderer.spriteRasterCount(), 0u);
    // The scale is still 1.5, so one raster is made afresh, and the white centre shows that it is
    // usable.
    draw();
    EXPECT_EQ(renderer.spriteRasterCount(), 1u);
    EXPECT_TRUE(pixelAt({0, 0}).near({255, 255, 255}, 2));
}

TEST_F(SpriteRastersTest, SpritesWhollyOffScreenAreNeitherRasterisedNorDrawn) {
    Image* image = picture("FarAway", nullptr, {}, {200, 200}, "Framed");
    // The visible canvas is 960 units to either side and 540 up and down, so a 200-unit sprite at
    // these places is well clear of each edge in turn.
    for (Vec3 place : {Vec3{5000, 0, 0}, Vec3{-5000, 0, 0}, Vec3{0, 3000, 0}, Vec3{0, -3000, 0}}) {
        image->node().setLocalPosition(place);
        draw();
        EXPECT_EQ(renderer.spriteRasterCount(), 0u) << place.x << ", " << place.y;
    }
    image->node().setLocalPosition({0, 0, 0});
    draw();
    EXPECT_EQ(renderer.spriteRasterCount(), 1u) << "back on screen it is drawn again";
}

}  // namespace
}  // namespace eng::test
