// How a frame is sent: unchanged frames skipped when asked, stand-ins while a
// raster is made, and which ops cover the screen so nothing under them is drawn.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/render/draw_ops.h"
#include "engine/render/scene_renderer.h"
#include "tests/engine/render/render_scene.h"

namespace eng::test {
namespace {

using FrameOpsTest = RenderScene;

TEST_F(FrameOpsTest, AnUnchangedFrameIsNotDrawnAgain) {
    renderer.setSkipUnchangedFrames(true);
    Image* image = picture("Still", nullptr, {}, {400, 400}, "Framed");
    EXPECT_TRUE(renderer.draw(world)) << "the first frame";
    EXPECT_FALSE(renderer.draw(world)) << "nothing changed";
    world.frame(1.0f / 60);
    EXPECT_FALSE(renderer.draw(world)) << "a world frame that moves nothing";
    struct Change {
        const char* what;
        std::function<void()> change;
    };
    const Change changes[] = {
        {"moved", [&] { image->node().setLocalPosition({10, 0, 0}); }},
        {"tinted", [&] { image->color = kRedTint; }},
        {"faded", [&] { image->setAlpha(0.5f); }},
        {"another sprite", [&] { image->sprite = ResourceStore::instance().sprite("Quadrants"); }},
        {"the clear colour", [&] { renderer.setClearColor({0, 0, 1, 1}); }},
        {"asked to", [&] { renderer.redrawNext(); }},
    };
    // The changes pile up on one image and are not undone. Each must be drawn once and the same
    // frame then skipped, so a change that kept marking the frame as new would fail too. The last
    // case alters nothing visible and is drawn only because it was asked for.
    for (const Change& c : changes) {
        c.change();
        EXPECT_TRUE(renderer.draw(world)) << c.what;
        EXPECT_FALSE(renderer.draw(world)) << c.what << ", then still";
    }
    // The target still shows the last frame drawn: the faded quadrants over blue.
    EXPECT_TRUE(pixelAt({110, -100}).near({128, 0, 128}, 3)) << pixelAt({110, -100});
}

// A still picture as above, but with no call to turn skipping on, so the second draw must report a
// drawn frame too.
TEST_F(FrameOpsTest, WithoutSkippingEveryFrameIsDrawn) {
    picture("Still", nullptr, {}, {400, 400}, "Framed");
    EXPECT_TRUE(renderer.draw(world));
    EXPECT_TRUE(renderer.draw(world));
}

TEST_F(FrameOpsTest, WhileARasterIsMadeAnotherSizeStandsInThenItIsSharp) {
    // No workers and no wait: a raster is only made when a frame must have it.
    renderer.setRasterThreads(0);
    renderer.setRasterWait(std::chrono::milliseconds(0));
    Image* image = picture("Growing", nullptr, {}, {400, 400}, "Quadrants");
    auto onScreen = [&](float size) {
        return pixelAt({-size / 4, -size / 4}).near({255, 255, 0}, 2) && pixelAt({size / 4, -size / 4}).near({255, 0, 0}, 2);
    };
    renderer.draw(world);
    EXPECT_EQ(renderer.rasterStats().standIns, 1u) << "a small one made at once";
    EXPECT_EQ(renderer.rasterStats().rastersMade, 1u);
    EXPECT_TRUE(onScreen(400));
    image->node().getComponent<RectSize>()->size = {600, 600};
    renderer.draw(world);
    EXPECT_EQ(renderer.rasterStats().standIns, 2u) << "the small one again, grown";
    EXPECT_EQ(renderer.rasterStats().rastersMade, 1u);
    EXPECT_TRUE(onScreen(600));

    renderer.draw(world, true);  // a capture waits for the right size
    EXPECT_EQ(renderer.rasterStats().rastersMade, 2u);
    renderer.draw(world);
    EXPECT_EQ(renderer.rasterStats().standIns, 2u) << "the right size is held now";
    EXPECT_EQ(renderer.rasterStats().rastersMade, 2u);
    EXPECT_TRUE(onScreen(600));
}

TEST_F(FrameOpsTest, AFrameMakesTexturesUpToItsUploadBytesWhileOthersStandIn) {
    std::vector<Image*> images;
    for (int i = 0; i < 4; ++i) images.push_back(picture("Tile" + std::to_string(i), nullptr, {-600.0f + 400 * i, 0}, {200, 200}, "Quadrants"));
    renderer.draw(world);  // 40 px rasters for each
    ASSERT_EQ(renderer.rasterStats().rastersMade, 1u) << "one raster shared by the four";
    // The sizes become 300, 400, 500 and 600 units, all different, so the one shared raster fits
    // none of them and four new ones are needed.
    for (size_t i = 0; i < images.size(); ++i) {
        float size = 300.0f + 100 * static_cast<float>(i);  // four new sizes
        images[i]->node().getComponent<RectSize>()->size = {size, size};
    }
    // Long enough that every raster is ready; room for one new texture a frame.
    renderer.setRasterWait(std::chrono::milliseconds(60000));
    // One byte is less than any texture needs, yet each frame below still makes one: the limit
    // slows the work down without stopping it.
    renderer.setUploadBytesPerFrame(1);
    renderer.draw(world);
    EXPECT_EQ(renderer.rasterStats().rastersMade, 2u);
    EXPECT_EQ(renderer.rasterStats().standIns, 3u);
    renderer.draw(world);
    EXPECT_EQ(renderer.rasterStats().rastersMade, 3u);
    renderer.draw(world, true);  // a capture makes them all
    EXPECT_EQ(renderer.rasterStats().rastersMade, 5u);
    EXPECT_EQ(renderer.rasterStats().standIns, 5u);
    // The first tile is centred at -600 and is now 300 wide, so a quarter of its size, 75, leads
    // to the middle of its yellow quadrant.
    EXPECT_TRUE(pixelAt({-600 - 75, -75}).near({255, 255, 0}, 2)) << pixelAt({-600 - 75, -75});
}

TEST_F(FrameOpsTest, APreparedFrameWaitsForItsRendererThenShowsASmallRasterThenTheRightSize) {
    picture("Big", nullptr, {}, {800, 800}, "Quadrants");
    SceneRenderer opening(nullptr);  // the window is still being made
    opening.setRasterThreads(0);      // rasters are made only when a frame must have them
    opening.prepare(world);
    EXPECT_EQ(opening.rasterStats().rastersAsked, 1u) << "its raster asked for before there is a renderer";
    EXPECT_FALSE(opening.draw(world)) << "nothing to draw on yet";
    opening.setRenderer(target.renderer());
    opening.setRasterWait(std::chrono::milliseconds(0));
    ASSERT_TRUE(opening.draw(world));
    EXPECT_EQ(opening.rasterStats().rastersMade, 1u);
    EXPECT_EQ(opening.rasterStats().standIns, 1u);
    EXPECT_EQ(opening.rasterStats().rastersAsked, 2u) << "the small one asked ahead, the right size now";
    size_t smallBytes = opening.rasterStats().textureBytes;
    // 800 units are 160 px here, so a quarter is 40 px, or 6400 bytes at 4 a pixel; the bound of
    // 9216 leaves some room.
    EXPECT_LE(smallBytes, size_t{48} * 48 * 4) << "a quarter of the 160 px it is drawn at";
    EXPECT_TRUE(pixelAt({-200, -200}).near({255, 255, 0}, 2)) << pixelAt({-200, -200});
    EXPECT_TRUE(pixelAt({200, -200}).near({255, 0, 0}, 2)) << pixelAt({200, -200});
    world.frame(1.0f / 60);
    ASSERT_TRUE(opening.draw(world, true));
    EXPECT_EQ(opening.rasterStats().rastersMade, 2u) << "then the right size";
    EXPECT_EQ(opening.rasterStats().standIns, 1u);
    // A 160 px raster takes 102400 bytes, so growth of more than 90000 shows the full size was
    // made; another small one could not pass.
    EXPECT_GT(opening.rasterStats().textureBytes, smallBytes + size_t{150} * 150 * 4);
}

TEST_F(FrameOpsTest, WithWorkersEveryFrameShowsTheSpriteWhateverIsReady) {
    renderer.setRasterWait(std::chrono::milliseconds(0));
    Image* image = picture("Growing", nullptr, {}, {100, 100}, "Quadrants");
    for (float size = 100; size <= 1000; size += 50) {
        image->node().getComponent<RectSize>()->size = {size, size};
        renderer.draw(world);
        EXPECT_TRUE(pixelAt({-size / 4, -size / 4}).near({255, 255, 0}, 2)) << size;
        EXPECT_TRUE(pixelAt({size / 4, -size / 4}).near({255, 0, 0}, 2)) << size;
    }
}

TEST(DrawOpsTest, OnlyAnOpaqueUprightUnclippedOpOverTheWholeScreenCoversIt) {
    auto quad = [](float left, float top, float right, float bottom) {
        DrawOp op;
        op.blend = SDL_BLENDMODE_NONE;
        op.polygon.count = 4;
        SDL_FPoint corners[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
        for (int i = 0; i < 4; ++i) op.polygon.vertices[static_cast<size_t>(i)] = {corners[i], {255, 255, 255, 255}, {0, 0}};
        return op;
    };
    struct Case {
        const char* what;
        DrawOp op;
        bool covers;
    };
    // Each of these departs from a covering quad in one respect, so a false answer has a single
    // cause.
    DrawOp blended = quad(0, 0, 100, 50), clipped = quad(0, 0, 100, 50), turned = quad(0, 0, 100, 50),
           faded = quad(0, 0, 100, 50);
    blended.blend = SDL_BLENDMODE_BLEND;
    clipped.clipped = true;
    // The clip is the whole screen and still rules the op out: being clipped is enough, whatever
    // the clip's extent.
    clipped.clip = {0, 0, 100, 50};
    turned.triangles = true;
    // One step below opaque, with blending still off: alpha alone must rule it out.
    for (SDL_Vertex& v : faded.polygon.vertices) v.color.a = 254;
    const Case cases[] = {
        {"the screen exactly", quad(0, 0, 100, 50), true},
        {"past the screen", quad(-10, -10, 120, 60), true},
        {"a pixel short", quad(0, 0, 99, 50), false},
        {"blended", blended, false},
        {"clipped", clipped, false},
        {"not an upright rectangle", turned, false},
        {"tinted see-through", faded, false},
    };
    for (const Case& c : cases) EXPECT_EQ(coversOpaquely(c.op, {0, 0, 100, 50}), c.covers) << c.what;
}

TEST_F(FrameOpsTest, WhatAFullScreenOpaqueSpriteCoversIsNeitherClearedNorShown) {
    renderer.setClearColor({0, 0, 1, 1});
    picture("Under", nullptr, {}, {400, 400}, "Quadrants");
    Image* cover = picture("Cover", nullptr, {}, {1920, 1080}, "Framed");
    draw();
    EXPECT_TRUE(pixelAt({0, 0}).near({255, 255, 255}, 2)) << pixelAt({0, 0});
    cover->setAlpha(0.5f);  // now it blends: what is under it shows
    draw();
    // This point is the middle of the red quadrant underneath. At half alpha, half of that red
    // shows through, about (255, 128, 128) under white, well outside the tolerance of 10.
    EXPECT_FALSE(pixelAt({100, -100}).near({255, 255, 255}, 10)) << pixelAt({100, -100});
}

}  // namespace
}  // namespace eng::test
