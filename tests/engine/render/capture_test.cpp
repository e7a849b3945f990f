// PNG capture: the file holds exactly the drawn pixels, missing folders are
// made, and failures return false with an error.
#include "engine/render/capture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/engine/render/render_scene.h"

namespace eng::test {
namespace {

using CaptureTest = RenderScene;

// Draws a scene, saves it, loads the file again and compares it with the target pixel by pixel.
// The turned sprite and the half-transparent one bring in slanted edges and blended colours as
// well as flat areas.
TEST_F(CaptureTest, WritesTheDrawnPixelsIntoNewFolders) {
    picture("Quadrants", nullptr, {-300, 0}, {400, 400}, "Quadrants")->node().setLocalRotationZ(30);
    picture("HalfSeen", nullptr, {300, 0}, {400, 400}, "Square", kRedTint)->setAlpha(0.5f);
    draw();
    // Folders left by an earlier run would hide a failure to create them.
    std::filesystem::remove_all(::testing::TempDir() + "render_capture_test");
    std::string path = ::testing::TempDir() + "render_capture_test/missing/folders/frame.png";
    ASSERT_TRUE(savePng(target.renderer(), path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // The loader may return another pixel layout; converting it to 32-bit ARGB lets both images be
    // read as Uint32 and compared directly.
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(png->w, kWidth);
    ASSERT_EQ(png->h, kHeight);
    int differing = 0;
    const SDL_Surface* drawn = target.surface();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The pitch is in bytes and may include padding, so the row offset is divided by 4 to
            // count Uint32 pixels.
            Uint32 a = static_cast<const Uint32*>(drawn->pixels)[y * drawn->pitch / 4 + x];
            Uint32 b = static_cast<const Uint32*>(png->pixels)[y * png->pitch / 4 + x];
            // Masks off the top byte, which is alpha, so only the colour channels count.
            differing += (a & 0xffffff) != (b & 0xffffff);
        }
    SDL_FreeSurface(png);
    EXPECT_EQ(differing, 0);
    // Half red over the grey 40 gives (255 + 40) / 2, about 148, for red and 20 for green and
    // blue.
    EXPECT_TRUE(pixelAt({300, 0}).near({148, 20, 20}, 3)) << "a capture of something, not of the background";
}

TEST_F(CaptureTest, FailuresReturnFalseWithAnError) {
    std::string blocker = ::testing::TempDir() + "render_capture_blocker";
    // The temporary stream closes at the end of this statement, so the file exists before the
    // cases run.
    std::ofstream(blocker) << "a file where a folder should be";
    struct Case {
        const char* what;
        SDL_Renderer* renderer;
        std::string path;
    };
    const Case cases[] = {
        {"no renderer", nullptr, ::testing::TempDir() + "render_capture.png"},
        {"no file name", target.renderer(), ""},
        {"a file in the way of the folder", target.renderer(), blocker + "/frame.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared each round, so the single error expected below belongs to this case alone.
        logLines.clear();
        EXPECT_FALSE(savePng(c.renderer, c.path));
        EXPECT_EQ(lines(log::Level::Error).size(), 1u);
    }
    std::remove(blocker.c_str());
}

}  // namespace
}  // namespace eng::test
