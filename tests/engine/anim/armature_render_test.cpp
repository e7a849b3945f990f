// Drawing: the figure rendered headless in two poses, saved as PNGs, with its
// parts' colours where its bones put them, mirrored by a negative node scale
// and faded by the fade groups above it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/render/capture.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_renderer.h"
#include "engine/ui/fade_group.h"
#include "tests/engine/anim/armature_fixture.h"
#include "tests/support/surface_pixels.h"

namespace eng::test {
namespace {

using test::Rgb;

constexpr Rgb kBackground{40, 40, 40};
constexpr Rgb kOrange{0xFF, 0x9F, 0x1C}, kYellow{0xFF, 0xD2, 0x3F}, kBlue{0x3A, 0x86, 0xFF}, kPink{0xFF, 0x5D, 0xA2};

class ArmatureRender : public ArmatureScene {
protected:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 270;  // four layout units a pixel

    OffscreenTarget target{kWidth, kHeight};
    SceneRenderer renderer{target.renderer()};
    Armature* a = nullptr;

    void SetUp() override {
        ArmatureScene::SetUp();
        ASSERT_NE(target.renderer(), nullptr);
        world.camera().setScreenSize(kWidth, kHeight);
        renderer.setClearColor({kBackground.r / 255.0f, kBackground.g / 255.0f, kBackground.b / 255.0f, 1});
        a = figure();
        a->node().setLocalPosition({0, -300, 0});
        a->node().setLocalScale({2, 2, 1});
    }

    // Shows `animation` at `seconds` into it and draws the frame.
    void drawPose(const char* animation, double seconds) {
        ASSERT_TRUE(a->fadeIn(animation, 0));
        runFor(seconds);
        renderer.draw(world);
    }
    // SDL pixel (y down) under a point in a bone's units.
    SDL_Point pixelOf(const char* bone, Vec2 at) {
        Vec2 w = a->node().worldMatrix().apply(a->boneWorld(bone)->apply(at));
        ScreenPoint s = world.camera().worldToScreen(w);
        return {static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y)};
    }
    Rgb pixel(SDL_Point p) { return test::pixelOf(target.surface(), p.x, p.y); }
    Rgb colourOn(const char* bone, Vec2 at) { return pixel(pixelOf(bone, at)); }
    std::vector<Rgb> allPixels() {
        return test::allPixelsOf(target.surface());
    }
    static int countNot(const std::vector<Rgb>& pixels, Rgb colour) {
        int n = 0;
        for (Rgb p : pixels) n += !p.near(colour, 0);
        return n;
    }
    void save(const std::string& name) {
        std::string path = ::testing::TempDir() + "armature_capture/" + name + ".png";
        ASSERT_TRUE(savePng(target.renderer(), path)) << path;
    }
};

// Points on the parts: the body's middle, the head's middle, along the arm, the sparkle at the hand.
const Vec2 kBodyMiddle{0, 80}, kHeadMiddle{0, 54}, kAlongArm{60, 0}, kHand{125, 0};

TEST_F(ArmatureRender, TwoPosesDrawTheirPartsWhereTheBonesAre) {
    drawPose("wave", 0.5);  // arm up, sparkle shown
    save("wave");
    std::vector<Rgb> waving = allPixels();
    EXPECT_TRUE(colourOn("body", kBodyMiddle).near(kOrange)) << colourOn("body", kBodyMiddle);
    EXPECT_TRUE(colourOn("head", kHeadMiddle).near(kYellow)) << colourOn("head", kHeadMiddle);
    EXPECT_TRUE(colourOn("arm", kAlongArm).near(kBlue)) << colourOn("arm", kAlongArm);
    EXPECT_TRUE(colourOn("arm", kHand).near(kPink)) << colourOn("arm", kHand);
    SDL_Point raisedHand = pixelOf("arm", kHand);

    drawPose("idle", 0);  // arm down, no sparkle
    save("idle");
    std::vector<Rgb> idle = allPixels();
    EXPECT_TRUE(colourOn("arm", kAlongArm).near(kBlue)) << colourOn("arm", kAlongArm);
    EXPECT_TRUE(pixel(raisedHand).near(kBackground, 0)) << "the raised hand's place is empty now";
    EXPECT_FALSE(colourOn("arm", kHand).near(kPink)) << "the sparkle is hidden";

    int differing = 0;
    for (size_t i = 0; i < idle.size(); ++i) differing += !idle[i].near(waving[i], 0);
    EXPECT_GT(differing, 500);
    EXPECT_GT(countNot(idle, kBackground), 4000) << "a figure about 60 x 100 pixels";
}

TEST_F(ArmatureRender, ANegativeNodeScaleMirrorsTheFigure) {
    a->node().setLocalScale({-2, 2, 1});
    drawPose("idle", 0);
    save("mirrored");
    EXPECT_TRUE(colourOn("arm", kAlongArm).near(kBlue)) << colourOn("arm", kAlongArm);
    EXPECT_LT(pixelOf("arm", kAlongArm).x, pixelOf("body", kBodyMiddle).x) << "the arm is on the left now";
    EXPECT_TRUE(pixel({pixelOf("body", kBodyMiddle).x + 25, pixelOf("arm", kAlongArm).y}).near(kBackground, 0))
        << "and gone from the right";
}

TEST_F(ArmatureRender, FadeGroupsAndTintFadeIt) {
    struct Case {
        const char* what;
        float groupAlpha, tintAlpha;
        bool drawn;
    };
    const Case cases[] = {
        {"a fade group at 0", 0, 1, false},
        {"a tint of alpha 0", 1, 0, false},
        {"both half", 0.5f, 0.5f, true},
    };
    auto* group = canvas->addComponent<FadeGroup>();
    drawPose("idle", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        group->alpha = c.groupAlpha;
        a->tint = {1, 1, 1, c.tintAlpha};
        renderer.draw(world);
        EXPECT_EQ(countNot(allPixels(), kBackground) > 0, c.drawn);
        if (c.drawn) {  // a quarter of orange over the grey background
            Rgb body = colourOn("body", kBodyMiddle);
            EXPECT_TRUE(body.near({(255 + 3 * 40) / 4, (159 + 3 * 40) / 4, (28 + 3 * 40) / 4}, 6)) << body;
        }
    }
}

}  // namespace
}  // namespace eng::test
