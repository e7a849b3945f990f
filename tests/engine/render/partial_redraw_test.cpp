// Redrawing only what changed: on a target that keeps its last frame, every
// frame must come out exactly as a whole frame drawn beside it; the check
// that a target keeps its frame must fail for targets that do not.
//
// The targets here use SDL's software renderer, which draws an upright sprite
// as a scaled copy whose sampling shifts once clipped (so its windows draw
// whole frames). The pictures are tilted a hair so they are drawn as
// triangles, whose pixels do not depend on the clip, as on a GPU.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/render/changed_regions.h"
#include "engine/render/kept_pixels_check.h"
#include "engine/ui/mask.h"
#include "tests/engine/render/render_scene.h"

namespace eng::test {
namespace {

class PartialRedrawTest : public RenderScene {
protected:
    OffscreenTarget wholeTarget{kWidth, kHeight};
    SceneRenderer whole{wholeTarget.renderer()};

    void SetUp() override {
        RenderScene::SetUp();
        renderer.setRedrawOnlyChanges(true);
        canvas->setLocalRotationZ(0.01f);  // see the top of the file
        whole.setClearColor({kBackground.r / 255.0f, kBackground.g / 255.0f, kBackground.b / 255.0f, 1});
    }

    // Pixels where the two targets differ.
    int differingPixels() {
        SDL_Surface* a = target.surface();
        SDL_Surface* b = wholeTarget.surface();
        int count = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                auto pixel = [x, y](SDL_Surface* s) { return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x]; };
                if ((pixel(a) & 0xFFFFFF) != (pixel(b) & 0xFFFFFF)) ++count;
            }
        return count;
    }
    // Both renderers draw the world's frame.
    void drawBoth() {
        renderer.draw(world);
        whole.draw(world);
    }
    void scribble(int x, int y) {
        SDL_Surface* s = target.surface();
        static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGB(s->format, 1, 2, 3);
    }
    // Runs the kept-pixels check long enough to decide.
    void settle() {
        for (int i = 0; i <= KeptPixelsCheck::kFrames + 2; ++i) {
            world.frame(1.0f / 60);
            drawBoth();
        }
    }
};

TEST_F(PartialRedrawTest, EveryFrameEqualsAWholeFrameDrawnBesideIt) {
    picture("Backdrop", nullptr, {-300, 0}, {1000, 900}, "Quadrants");
    Image* slider = picture("Slider", nullptr, {-900, 300}, {200, 200}, "Square", kRedTint);
    Image* spinner = picture("Spinner", nullptr, {400, -200}, {300, 300}, "Framed");
    Image* fader = picture("Fader", nullptr, {0, 0}, {400, 200}, "Square", kBlueTint);
    Node* window = node("Window", nullptr, {600, 250});
    window->addComponent<RectSize>()->size = {300, 300};
    window->addComponent<Mask>()->showMaskImage = false;
    Image* peeker = picture("Peeker", window, {-200, 0}, {200, 200}, "Square", kGreenTint);
    Image* blinker = picture("Blinker", nullptr, {-500, -350}, {150, 150}, "Quadrants");
    settle();
    ASSERT_EQ(differingPixels(), 0);
    uint64_t wholeBefore = renderer.drawnFrames().whole;
    for (int frame = 0; frame < 90; ++frame) {
        float t = static_cast<float>(frame);
        slider->node().setLocalPosition({-900 + 21.3f * t, 300 + 40 * std::sin(t / 7), 0});
        spinner->node().setLocalRotationZ(4.5f * t);
        fader->setAlpha(0.5f + 0.5f * std::cos(t / 5));
        peeker->node().setLocalPosition({-200 + 5.7f * t, 0, 0});
        if (frame % 10 == 0) blinker->node().setActive(frame % 20 != 0);
        if (frame == 60) fader->color = kYellowTint;
        // A bubble comes between the backdrop and the slider now and then, and goes.
        if (frame % 15 == 3) picture("Bubble", nullptr, {-100 + 9.0f * t, -300}, {120, 120}, "Framed")->node().setSiblingIndex(1);
        if (frame % 15 == 9) world.findByName("Bubble")->destroy();
        world.frame(1.0f / 60);
        drawBoth();
        ASSERT_EQ(differingPixels(), 0) << "frame " << frame;
    }
    EXPECT_EQ(renderer.drawnFrames().whole, wholeBefore) << "ops coming and going are drawn in part too";
}

TEST_F(PartialRedrawTest, OnceTheTargetKeepsItsFrameOnlyWhatChangedIsDrawnAgain) {
    picture("Backdrop", nullptr, {}, {1920, 1080}, "Framed");
    Image* mover = picture("Mover", nullptr, {-800, 400}, {100, 100}, "Square", kRedTint);
    settle();
    scribble(kWidth - 2, kHeight - 2);  // far from the mover
    mover->node().setLocalPosition({-700, 400, 0});
    world.frame(1.0f / 60);
    drawBoth();
    EXPECT_TRUE(pixelAtScreen(kWidth - 2, kHeight - 2).near({1, 2, 3}, 0)) << "the unchanged corner was drawn again";
    EXPECT_EQ(differingPixels(), 1) << "only the scribble differs from the whole frame";
    renderer.redrawNext();
    drawBoth();
    EXPECT_EQ(differingPixels(), 0) << "asked to, the whole frame is drawn";
}

// A window's buffer is made anew when the window is resized: what it held is gone.
TEST_F(PartialRedrawTest, AfterAResizeTheWholeFrameIsDrawn) {
    picture("Still", nullptr, {-300, 0}, {600, 600}, "Quadrants");
    Image* mover = picture("Mover", nullptr, {500, 0}, {100, 100}, "Square", kRedTint);
    settle();
    SDL_Surface* s = target.surface();
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 1, 2, 3));
    world.camera().setScreenSize(kWidth - 40, kHeight);
    mover->node().setLocalPosition({520, 0, 0});
    world.frame(1.0f / 60);
    drawBoth();
    EXPECT_EQ(differingPixels(), 0);
}

TEST_F(PartialRedrawTest, WhileTheTargetIsCheckedEveryFrameIsDrawnWhole) {
    picture("Still", nullptr, {}, {400, 400}, "Framed");
    // The first frame goes out unmarked (nothing added at launch), then each marked frame is found by the next.
    EXPECT_TRUE(renderer.draw(world));
    EXPECT_TRUE(pixelAtScreen(0, 0).near(kBackground, 0)) << "the first frame is marked" << pixelAtScreen(0, 0);
    for (int i = 1; i <= KeptPixelsCheck::kFrames + 1; ++i) EXPECT_TRUE(renderer.draw(world)) << "frame " << i;
    EXPECT_FALSE(renderer.draw(world)) << "checked: a still frame is skipped";
    EXPECT_TRUE(pixelAtScreen(0, 0).near(kBackground, 0)) << "no mark is left on screen" << pixelAtScreen(0, 0);
}

// Targets a display might hand the next frame: the one presented, or another.
TEST(KeptPixelsCheckTest, OnlyATargetHoldingTheLastFrameIsKept) {
    struct Case {
        const char* what;
        int buffers;      // targets drawn in turn
        bool clearsEach;  // the display hands out a cleared buffer
        bool kept;
    };
    const Case cases[] = {
        {"one buffer, kept", 1, false, true},
        {"two buffers in turn", 2, false, false},
        {"three buffers in turn", 3, false, false},
        {"a fresh buffer every frame", 1, true, false},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<OffscreenTarget>> targets;
        for (int i = 0; i < c.buffers; ++i) targets.push_back(std::make_unique<OffscreenTarget>(16, 16));
        KeptPixelsCheck check;
        for (int frame = 0; frame < 2 * KeptPixelsCheck::kFrames && !check.decided(); ++frame) {
            SDL_Renderer* r = targets[static_cast<size_t>(frame % c.buffers)]->renderer();
            if (c.clearsEach) {
                SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
                SDL_RenderClear(r);
            }
            check.beforeFrame(r);
            SDL_SetRenderDrawColor(r, 200, 100, 50, 255);
            SDL_RenderClear(r);  // the frame
            check.afterWholeFrame(r);
        }
        EXPECT_TRUE(check.decided()) << c.what;
        EXPECT_EQ(check.kept(), c.kept) << c.what;
    }
}

DrawOp quad(float x, float y, float w, float h) {
    DrawOp op;
    op.polygon.count = 4;
    SDL_FPoint corners[] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    for (int i = 0; i < 4; ++i) op.polygon.vertices[static_cast<size_t>(i)].position = corners[i];
    return op;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST(ChangedRegionsTest, TheBoxesOfWhatChangedWhereItWasAndWhereItIs) {
    const int w = 200, h = 100;
    DrawOp still = quad(0, 0, 50, 50);
    DrawOp clipped = quad(100, 10, 80, 80);
    clipped.clipped = true;
    clipped.clip = {120, 20, 10, 10};
    DrawOp nothing = quad(10, 10, 10, 10);
    nothing.polygon.count = 0;
    struct Case {
        const char* what;
        std::vector<DrawOp> now, last;
        std::vector<SDL_Rect> expected;
    };
    const std::vector<Case> cases = {
        {"nothing changed", {still, quad(60, 60, 10, 10)}, {still, quad(60, 60, 10, 10)}, {}},
        {"moved a little: one box over both places", {still, quad(61.5f, 60, 10, 10)}, {still, quad(60, 60, 10, 10)},
         {{59, 59, 14, 12}}},
        {"moved far: two boxes", {quad(150, 50, 10, 10)}, {quad(10, 50, 10, 10)}, {{9, 49, 12, 12}, {149, 49, 12, 12}}},
        {"limited to its clip", {clipped}, {quad(0, 0, 1, 1)}, {{0, 0, 2, 2}, {120, 20, 10, 10}}},
        {"limited to the screen", {quad(190, 90, 40, 40)}, {still}, {{0, 0, 51, 51}, {189, 89, 11, 11}}},
        {"an op that paints nothing", {nothing}, {quad(30, 30, 5, 5)}, {{29, 29, 7, 7}}},
        {"an op went: its box", {still}, {still, still}, {{0, 0, 51, 51}}},
        {"a panel came on top: its box", {still, quad(100, 10, 20, 20)}, {still}, {{99, 9, 22, 22}}},
        {"a bubble came between: its box", {still, quad(100, 10, 20, 20), clipped}, {still, clipped},
         {{99, 9, 22, 22}}},

    };
    for (const Case& c : cases) {
        std::vector<SDL_Rect> got = changedRegions(c.now, c.last, w, h);
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (const SDL_Rect& e : c.expected) {
            bool found = false;
            for (const SDL_Rect& g : got) found = found || sameRect(g, e);
            EXPECT_TRUE(found) << c.what << ": no rect " << e.x << "," << e.y << " " << e.w << "x" << e.h;
        }
    }
}

TEST(ChangedRegionsTest, ManySeparateChangesBecomeOneBox) {
    std::vector<DrawOp> now, last;
    for (int i = 0; i < 20; ++i) {
        now.push_back(quad(static_cast<float>(i * 10), 5, 2, 2));
        last.push_back(quad(static_cast<float>(i * 10), 50, 2, 2));
    }
    std::vector<SDL_Rect> got = changedRegions(now, last, 300, 100);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(sameRect(got[0], {0, 4, 193, 49})) << got[0].x << "," << got[0].y << " " << got[0].w << "x" << got[0].h;
}

}  // namespace
}  // namespace eng::test
