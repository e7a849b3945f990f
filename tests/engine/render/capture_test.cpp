// PNG capture: the file holds exactly the drawn pixels, missing folders are
// made, and failures return false with an error.
#include "engine/render/capture.h"
#include "engine/render/capture_writer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/engine/render/render_scene.h"

namespace eng::test {
namespace {

using CaptureTest = RenderScene;

// How many pixels of the PNG at `path` differ from what the target shows; -1 when it cannot be read.
int pixelsDifferingFromTarget(const std::string& path, const SDL_Surface* drawn) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return -1;
    // Both surfaces are read below as 32-bit words with colour in the low 24 bits, so the loaded
    // PNG is converted first, whatever format it came in. `drawn` is read as it is and must
    // already have that layout.
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!png || png->w != drawn->w || png->h != drawn->h) {
        // A size mismatch gives -1 as well, so neither a check for 0 nor one for more than 1000
        // can pass on it. `png` may be null here, which SDL_FreeSurface accepts.
        SDL_FreeSurface(png);
        return -1;
    }
    int differing = 0;
    for (int y = 0; y < drawn->h; ++y)
        for (int x = 0; x < drawn->w; ++x) {
            // The pitch is in bytes and may be wider than the row, so each surface steps by its
            // own; dividing by 4 turns it into whole pixels.
            Uint32 a = static_cast<const Uint32*>(drawn->pixels)[y * drawn->pitch / 4 + x];
            Uint32 b = static_cast<const Uint32*>(png->pixels)[y * png->pitch / 4 + x];
            // The mask drops the top byte, alpha, so only colour decides.
            differing += (a & 0xffffff) != (b & 0xffffff);
        }
    SDL_FreeSurface(png);
    return differing;
}

TEST_F(CaptureTest, WritesTheDrawnPixelsIntoNewFolders) {
    picture("Quadrants", nullptr, {-300, 0}, {400, 400}, "Quadrants")->node().setLocalRotationZ(30);
    picture("HalfSeen", nullptr, {300, 0}, {400, 400}, "Square", kRedTint)->setAlpha(0.5f);
    draw();
    ASSERT_TRUE(pixelAt({300, 0}).near({148, 20, 20}, 3)) << "a capture of something, not of the background";
    CaptureWriter background;
    struct Way {
        const char* what;
        std::function<bool(const std::string&)> write;
    };
    const Way ways[] = {
        {"read back from the renderer", [&](const std::string& path) { return savePng(target.renderer(), path); }},
        {"the target's surface in place", [&](const std::string& path) { return savePng(target.surface(), path); }},
        {"in the background", [&](const std::string& path) {
             // An empty string means the writer took the frame, not that the file exists; finish()
             // has to return before the PNG is compared.
             return background.write(target.surface(), path).empty() && background.finish();
         }},
    };
    // The temp folder can outlive a run, and folders left from an earlier one would hide a failure
    // to make them.
    std::filesystem::remove_all(::testing::TempDir() + "render_capture_test");
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        // Each way has its own path, with more than one folder level missing.
        std::string path = ::testing::TempDir() + "render_capture_test/" + way.what + "/missing/frame.png";
        ASSERT_TRUE(way.write(path));
        EXPECT_EQ(pixelsDifferingFromTarget(path, target.surface()), 0);
    }
}

TEST_F(CaptureTest, BackgroundCapturesKeepTheirOwnFrameAndReportAFailureOnce) {
    std::filesystem::remove_all(::testing::TempDir() + "render_capture_queue");
    std::string folder = ::testing::TempDir() + "render_capture_queue/";
    std::ofstream(::testing::TempDir() + "render_capture_queue_blocker") << "a file where a folder should be";
    CaptureWriter writer;
    picture("Square", nullptr, {0, 0}, {400, 400}, "Square", kRedTint);
    draw();
    // The target is drawn over below, so the first frame is copied to have something to compare
    // its file with.
    SDL_Surface* first = SDL_DuplicateSurface(target.surface());
    ASSERT_EQ(writer.write(target.surface(), folder + "first.png"), "");
    // Accepted without an error although its folder cannot be made: the failure only comes out at
    // finish().
    ASSERT_EQ(writer.write(target.surface(), ::testing::TempDir() + "render_capture_queue_blocker/lost.png"), "");
    // Drawn over while the first waits: the first file still holds the first frame.
    picture("Quadrants", nullptr, {0, 0}, {800, 800}, "Quadrants");
    draw();
    ASSERT_EQ(writer.write(target.surface(), folder + "second.png"), "");
    EXPECT_FALSE(writer.finish());
    EXPECT_EQ(lines(log::Level::Error).size(), 1u) << "the file that could not be made is named once";
    EXPECT_EQ(pixelsDifferingFromTarget(folder + "first.png", first), 0);
    EXPECT_EQ(pixelsDifferingFromTarget(folder + "second.png", target.surface()), 0);
    // Shows that the two frames really differ; were they alike, the two checks above could not
    // tell one frame from the other.
    EXPECT_GT(pixelsDifferingFromTarget(folder + "first.png", target.surface()), 1000);
    EXPECT_TRUE(writer.finish()) << "a failure is reported once";
    SDL_FreeSurface(first);
    std::remove((::testing::TempDir() + "render_capture_queue_blocker").c_str());
}

TEST_F(CaptureTest, FailuresReturnFalseWithAnError) {
    std::string blocker = ::testing::TempDir() + "render_capture_blocker";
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
        // Cleared for each case, so the count of one below belongs to this call alone.
        logLines.clear();
        EXPECT_FALSE(savePng(c.renderer, c.path));
        EXPECT_EQ(lines(log::Level::Error).size(), 1u);
    }
    std::remove(blocker.c_str());
}

}  // namespace
}  // namespace eng::test
