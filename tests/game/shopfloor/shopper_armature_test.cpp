// The shopper's two armatures from the real assets: their nine animations, how each ends or loops,
// the hands on the cart's handle, the feet on the floor, and captures of the figure in a few poses.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/armature.h"
#include "engine/anim/armature_cache.h"
#include "engine/render/capture.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_renderer.h"
#include "engine/resources/resource_store.h"
#include "engine/scene/world.h"
#include "tests/support/surface_pixels.h"
#include "tests/support/log_capture.h"

namespace game::test {
namespace {

// These paths are both the key for loadArmatureData and the value set on the component. Code that
// tells the views apart compares them as string_view, by their characters and not by pointer.
constexpr const char* kFront = "Players/PlayerZheng";
constexpr const char* kSide = "Players/PlayerCe";

struct Expected {
    const char* armature;
    const char* animation;
    bool loops;
};

// Most tests below run through this table. The first one compares it with the assets in both
// directions, so an animation added to or removed from an armature has to be changed here too.
const Expected kAnimations[] = {
    {kFront, "newAnimation_dazhaohu", false},
    {kFront, "newAnimation_huanchong", true},
    {kFront, "newAnimation_zhengmianzou", true},
    {kFront, "newAnimation_xuanduikaixindedongzuo", false},
    {kFront, "newAnimation_wanchengdanga", false},
    {kFront, "newAnimation_yaotou", false},
    {kSide, "newAnimation_tuichezou", true},
    {kSide, "newAnimation_baidongshoubi", true},
    {kSide, "newAnimation_tuichehuanchong", true},
};

// Where the game hangs the cart's handle, in the side view's armature units.
const eng::Vec2 kHandle{-1.62f, -1.47f};
// The floor the shoes stand on, in armature units.
constexpr float kFloorY = -4.2f;

// The figure as the main scene holds it: a 1080-tall canvas, the "Players" node and the armature
// node of scale 89, stepped by a fixed 1/50 s.
class ShopperArmature : public ::testing::Test, public eng::test::LogCapture {
protected:
    // run() and shopper() both advance the world by this step, so times in these tests are whole
    // multiples of 0.02 s.
    static constexpr float kStep = 0.02f;

    // Members are initialised in the order they are declared: the world has to come before the two
    // nodes that it creates.
    eng::World world;
    eng::Node* canvas = world.createNode("Canvas");
    eng::Node* players = world.createNode("Players", canvas);

    void SetUp() override {
        // The store is shared by the whole test program. Its root is remembered before it is
        // changed, and TearDown puts it back for the tests that follow.
        previousRoot_ = eng::ResourceStore::instance().root();
        eng::ResourceStore::instance().setRoot(ASSETS_DIR);  // empties the caches: files are read afresh
        canvas->setLocalScale({0.01f, 0.01f, 1});
        players->setLocalPosition({-25, -27, 0});
        // With the armature node's scale of 89, one armature unit is 89 * 0.961 = 85.5 canvas
        // units, or about 0.855 world units after the canvas's 0.01.
        players->setLocalScale({0.961f, 0.961f, 1});
    }
    void TearDown() override { eng::ResourceStore::instance().setRoot(previousRoot_); }

    // The armature on a new node under "Players", started and playing `animation` from its start.
    eng::Armature* shopper(const char* armature, const char* animation) {
        eng::Node* n = world.createNode(std::string_view(armature) == kFront ? "PlayerZheng" : "PlayerCe", players);
        n->setLocalScale({89, 89, 1});
        auto* a = n->addComponent<eng::Armature>();
        a->armature = armature;
        // The component gets one frame to start before it is told what to play. The fade time of 0
        // then puts it fully into the animation at once, with no blend from an earlier pose.
        world.frame(kStep);
        EXPECT_TRUE(a->fadeIn(animation, 0)) << animation;
        return a;
    }
    void run(double seconds) {
        // Rounds to the nearest whole step, so run(0.1) is 5 frames, and a quotient that comes out
        // just under a whole number does not lose a frame.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kStep)); i < n; ++i) world.frame(kStep);
    }
    static const eng::AnimationData& animationOf(const eng::ArmatureData& data, const char* name) {
        // The lookup uses at(), so an index outside the list throws here and does not read past
        // its end.
        return data.animations.at(data.animationIndex(name));
    }

private:
    std::string previousRoot_;
};

TEST_F(ShopperArmature, EachArmatureCarriesItsAnimationsWithTheirPlayCounts) {
    for (const char* armature : {kFront, kSide}) {
        SCOPED_TRACE(armature);
        eng::ArmatureDataPtr data = eng::loadArmatureData(armature);
        ASSERT_NE(data, nullptr);
        std::vector<std::string> names, expected;
        for (const eng::AnimationData& a : data->animations) names.push_back(a.name);
        for (const Expected& e : kAnimations)
            if (std::string_view(e.armature) == armature) expected.push_back(e.animation);
        // Sorting both lists makes the order in the asset irrelevant, while a missing, extra or
        // renamed animation still breaks the equality.
        std::sort(names.begin(), names.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
    }
    for (const Expected& e : kAnimations) {
        SCOPED_TRACE(e.animation);
        eng::ArmatureDataPtr data = eng::loadArmatureData(e.armature);
        ASSERT_NE(data, nullptr);
        ASSERT_GE(data->animationIndex(e.animation), 0);
        const eng::AnimationData& a = animationOf(*data, e.animation);
        // A play count of 0 means that the animation repeats without end.
        EXPECT_EQ(a.playTimes, e.loops ? 0 : 1);
        EXPECT_GE(a.fadeInTime, 0.1f);
        EXPECT_LE(a.fadeInTime, 0.2f);
    }
}

TEST_F(ShopperArmature, LoadsWithEverySpriteFoundAndNothingLogged) {
    for (const char* armature : {kFront, kSide}) {
        SCOPED_TRACE(armature);
        eng::ArmatureDataPtr data = eng::loadArmatureData(armature);
        ASSERT_NE(data, nullptr);
        EXPECT_GE(data->sprites.size(), 10u);
        for (const eng::SpriteRef& s : data->sprites) EXPECT_NE(s.sprite, nullptr) << s.path;
    }
    // The message after << is evaluated only when the check fails, which means that there is at
    // least one line, so front() is never called on an empty list.
    EXPECT_TRUE(lines(eng::log::Level::Warning).empty()) << lines(eng::log::Level::Warning).front();
    EXPECT_TRUE(lines(eng::log::Level::Error).empty()) << lines(eng::log::Level::Error).front();
}

TEST_F(ShopperArmature, OneShotsCompleteOnceAndLoopsPlayOn) {
    for (const Expected& e : kAnimations) {
        SCOPED_TRACE(e.animation);
        eng::Armature* a = shopper(e.armature, e.animation);
        std::vector<std::string> completed;
        a->addListener([&](const eng::ArmatureEvent& ev) {
            if (ev.type == eng::ArmatureEvent::kComplete) completed.push_back(ev.name);
        });
        float duration = animationOf(*eng::loadArmatureData(e.armature), e.animation).duration;
        // Stops two steps, 0.04 s, short of the end, so an event that comes too early is caught
        // here.
        run(duration - 2 * kStep);
        EXPECT_TRUE(completed.empty()) << "not before its end";
        // Together with the first run this makes almost three durations. A loop has passed its end
        // twice by then without reporting completion, and a one-shot has had time to report a
        // second one by mistake.
        run(2 * duration);
        if (e.loops) {
            EXPECT_TRUE(completed.empty());
            EXPECT_TRUE(a->isPlaying());
        } else {
            // Comparing the whole list checks the name and also that the event came exactly once.
            EXPECT_EQ(completed, std::vector<std::string>{e.animation});
            EXPECT_FALSE(a->isPlaying());
        }
        a->node().destroy();
    }
}

// A pose to compare: every bone's local transform and every slot's sprite.
struct Pose {
    // Both lists follow the order of the armature data: bones[i] belongs to data.bones[i] and
    // sprites[i] to data.slots[i]. Poses can be compared only if they were built from the same
    // data.
    std::vector<eng::BonePose> bones;
    std::vector<std::string> sprites;
};

// `data` must be the data of the armature that `a` plays. Its bone names are looked up in `a`, and
// the result is dereferenced without a check.
Pose poseOf(eng::Armature& a, const eng::ArmatureData& data) {
    Pose p;
    for (const eng::BoneData& b : data.bones) p.bones.push_back(*a.boneLocal(b.name));
    for (const eng::SlotData& s : data.slots) p.sprites.push_back(a.slotSprite(s.name));
    return p;
}

Pose setupPose(const eng::ArmatureData& data) {
    Pose p;
    for (const eng::BoneData& b : data.bones) p.bones.push_back(b.setup);
    // A negative sprite index marks a slot that shows nothing. It is written as an empty path, the
    // form in which it is compared with what slotSprite answers.
    for (const eng::SlotData& s : data.slots) p.sprites.push_back(s.sprite < 0 ? "" : data.sprites[s.sprite].path);
    return p;
}

void expectSamePose(const Pose& got, const Pose& want, const eng::ArmatureData& data) {
    constexpr float kNear = 0.01f;
    for (size_t i = 0; i < data.bones.size(); ++i) {
        SCOPED_TRACE(data.bones[i].name);
        const eng::BonePose &g = got.bones[i], &w = want.bones[i];
        EXPECT_NEAR(g.x, w.x, kNear);
        EXPECT_NEAR(g.y, w.y, kNear);
        // Rotations are compared as plain numbers, so two angles a full turn apart count as
        // different.
        EXPECT_NEAR(g.rotation, w.rotation, 0.1f);
        EXPECT_NEAR(g.scaleX, w.scaleX, kNear);
        EXPECT_NEAR(g.scaleY, w.scaleY, kNear);
    }
    for (size_t i = 0; i < data.slots.size(); ++i) EXPECT_EQ(got.sprites[i], want.sprites[i]) << data.slots[i].name;
}

// Animations fade into each other: a one-shot ends in the resting pose, a loop ends where it began.
TEST_F(ShopperArmature, OneShotsEndAtRestAndLoopsCloseWithoutAJump) {
    for (const Expected& e : kAnimations) {
        SCOPED_TRACE(e.animation);
        eng::ArmatureDataPtr data = eng::loadArmatureData(e.armature);
        eng::Armature* a = shopper(e.armature, e.animation);
        // Taken before any further frame, this is the pose at the animation's very beginning, the
        // one a loop has to come back to.
        Pose start = poseOf(*a, *data);
        // run() rounds to whole steps, so the pose may be up to half a step, 0.01 s, away from the
        // exact end. The tolerances in expectSamePose leave room for that.
        run(animationOf(*data, e.animation).duration);
        expectSamePose(poseOf(*a, *data), e.loops ? start : setupPose(*data), *data);
        a->node().destroy();
    }
}

// The lowest of the two shoes' sole corners, in armature units.
float lowestSole(eng::Armature& a, const char* shoe1, const char* shoe2, float soleLeft, float soleRight) {
    constexpr float kSoleBelowAnkle = 0.388f;
    float lowest = 1e9f;
    for (const char* shoe : {shoe1, shoe2})
        for (float x : {soleLeft, soleRight})
            lowest = std::min(lowest, a.boneWorld(shoe)->apply({x, -kSoleBelowAnkle}).y);
    return lowest;
}

TEST_F(ShopperArmature, FeetStayOnTheFloorExceptInTheJump) {
    // Only the lower shoe is measured, so a foot lifted in a walk is fine as long as the other one
    // stands. The allowed band is 0.12 either side of the floor, from -4.32 to -4.08; the jump may
    // rise above it but may not sink below it.
    for (const Expected& e : kAnimations) {
        SCOPED_TRACE(e.animation);
        bool front = std::string_view(e.armature) == kFront;
        bool jumps = std::string(e.animation) == "newAnimation_xuanduikaixindedongzuo";
        eng::Armature* a = shopper(e.armature, e.animation);
        float duration = animationOf(*eng::loadArmatureData(e.armature), e.animation).duration;
        float highest = -1e9f;
        // `t` and run(0.1) at the end of the loop advance together, 5 frames a round, so the time
        // in a failure message is that of the pose measured.
        for (double t = 0; t < duration; t += 0.1) {
            // The views name their shoe bones differently. Seen from the front the sole is
            // symmetric about the ankle, while from the side it reaches further to the left, 0.56
            // against 0.34.
            float sole = front ? lowestSole(*a, "shoeL", "shoeR", -0.3f, 0.3f)
                               : lowestSole(*a, "shoeFront", "shoeBack", -0.56f, 0.34f);
            EXPECT_GT(sole, kFloorY - 0.12f) << "sinks at " << t;
            if (!jumps) {
                EXPECT_LT(sole, kFloorY + 0.12f) << "floats at " << t;
            }
            highest = std::max(highest, sole);
            run(0.1);
        }
        // Without this check a jump that never left the ground would pass, since the upper limit
        // is skipped for it. The sole must get above -4.2 + 0.5 = -3.7 at least once.
        if (jumps) {
            EXPECT_GT(highest, kFloorY + 0.5f) << "leaves the floor";
        }
        a->node().destroy();
    }
}

TEST_F(ShopperArmature, BothHandsHoldTheCartHandleWhileWithTheCart) {
    for (const char* animation : {"newAnimation_tuichezou", "newAnimation_tuichehuanchong"}) {
        SCOPED_TRACE(animation);
        eng::Armature* a = shopper(kSide, animation);
        // Ten samples 0.2 s apart cover the animation from 0 to 1.8 s, so a hand that slips off in
        // the middle of a movement is noticed.
        for (int i = 0; i < 10; ++i) {
            for (const char* hand : {"handFront", "handBack"}) {
                // The gripping point lies 0.22 below the hand bone's origin in the bone's own
                // units, so it turns with the hand. It may stray 0.2 sideways but only 0.1 in
                // height.
                eng::Vec2 at = a->boneWorld(hand)->apply({0, -0.22f});
                EXPECT_NEAR(at.x, kHandle.x, 0.2f) << hand << " at step " << i;
                EXPECT_NEAR(at.y, kHandle.y, 0.1f) << hand << " at step " << i;
            }
            run(0.2);
        }
        a->node().destroy();
    }
}

// ---- captures

using eng::test::Rgb;

// Also the mark of an empty pixel: drawn() counts everything that is not exactly this colour.
constexpr Rgb kBackground{0xFF, 0xF4, 0xDC};
constexpr Rgb kShirt{0x4D, 0xC3, 0xFF}, kSkin{0xFF, 0xD3, 0xB0};

// Draws the figure at half the size of a 1920 x 1080 screen and saves the frames under /tmp/shopper/.
class ShopperCapture : public ShopperArmature {
protected:
    static constexpr int kWidth = 960, kHeight = 540;

    // The target must be declared before the renderer, which is built from it and, being destroyed
    // first, never outlives it.
    eng::OffscreenTarget target{kWidth, kHeight};
    eng::SceneRenderer renderer{target.renderer()};

    void SetUp() override {
        ShopperArmature::SetUp();
        ASSERT_NE(target.renderer(), nullptr);
        // The camera needs the size of the target, or pixelOf would convert to positions on a
        // different screen from the one drawn.
        world.camera().setScreenSize(kWidth, kHeight);
        renderer.setClearColor({kBackground.r / 255.0f, kBackground.g / 255.0f, kBackground.b / 255.0f, 1});
    }
    // Runs `seconds` on, draws the frame, saves it as NAME.png and answers its pixels.
    std::vector<Rgb> capture(double seconds, const std::string& name) {
        run(seconds);
        renderer.draw(world);
        std::string path = ::testing::TempDir() + "shopper/" + name + ".png";
        EXPECT_TRUE(eng::savePng(target.renderer(), path)) << path;
        // The pixels are returned by value, so a frame can be kept and compared after later draws
        // have replaced the picture in the target.
        return eng::test::allPixelsOf(target.surface());
    }
    // The SDL pixel (y down) under a point in a bone's units.
    SDL_Point pixelOf(eng::Armature* a, const char* bone, eng::Vec2 at) {
        // The point goes from bone units to armature units through boneWorld, then through the
        // node's matrix to world units, and from there to the screen. It follows the pose of the
        // moment, so it must be asked for before the figure moves on or is destroyed.
        eng::Vec2 w = a->node().worldMatrix().apply(a->boneWorld(bone)->apply(at));
        eng::ScreenPoint s = world.camera().worldToScreen(w);
        // Screen points count y from the bottom and SDL from the top: a height of 100.7 becomes
        // row 540 - 1 - 100 = 439.
        return {static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y)};
    }
    // Reads whatever was drawn last, so colours have to be checked before the next capture.
    Rgb pixel(SDL_Point p) { return eng::test::pixelOf(target.surface(), p.x, p.y); }
    static int drawn(const std::vector<Rgb>& pixels) {
        return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [](Rgb p) { return !(p == kBackground); }));
    }
    static int differing(const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
        int n = 0;
        // Both frames must have the same size, since the index runs over `a` alone. Captures from
        // the one target always do.
        for (size_t i = 0; i < a.size(); ++i) n += !(a[i] == b[i]);
        return n;
    }
};

struct Shot {
    const char* animation;
    double seconds;
    const char* file;
};

// The figure is drawn where its bones are: the shirt on the torso, the skin of the face on the
// head, in every pose, and the poses look different from each other.
TEST_F(ShopperCapture, PosesDrawTheFigureAndDifferFromEachOther) {
    struct View {
        const char* armature;
        // Being fixed to a bone, one point serves every pose of a view, however the torso or head
        // moves.
        eng::Vec2 onShirt, onFace;  // in the torso's and the head's units
        std::vector<Shot> shots;
    };
    const View views[] = {
        {kFront, {-0.45f, 0.53f}, {-0.28f, 0.34f},
         {{"newAnimation_huanchong", 0.5, "front_idle"},
          {"newAnimation_dazhaohu", 0.9, "front_wave"},
          {"newAnimation_xuanduikaixindedongzuo", 0.45, "front_jump"},
          {"newAnimation_wanchengdanga", 0.3, "front_clap"}}},
        {kSide, {-0.06f, 0.3f}, {0.28f, 0.45f},
         {{"newAnimation_tuichehuanchong", 1.0, "side_cart_idle"},
          {"newAnimation_tuichezou", 0.5, "side_push"},
          {"newAnimation_baidongshoubi", 0.2, "side_stroll"}}},
    };
    for (const View& v : views) {
        // Frames are collected for each view separately, so front poses are compared only with
        // front poses and side poses with side poses.
        std::vector<std::vector<Rgb>> frames;
        for (const Shot& s : v.shots) {
            SCOPED_TRACE(s.file);
            eng::Armature* a = shopper(v.armature, s.animation);
            frames.push_back(capture(s.seconds, s.file));
            // The box of 100 x 260 holds 26000 pixels, and the figure must cover a little under
            // half of it. A figure missing most of its sprites fails here.
            EXPECT_GT(drawn(frames.back()), 12000) << "a figure about 100 x 260 pixels";
            Rgb shirt = pixel(pixelOf(a, "torso", v.onShirt)), face = pixel(pixelOf(a, "head", v.onFace));
            EXPECT_TRUE(shirt.near(kShirt, 10)) << shirt;
            EXPECT_TRUE(face.near(kSkin, 10)) << face;
            // The figure has to go before the next shot, or two of them would stand in the same
            // picture and spoil the counts.
            a->node().destroy();
            world.frame(kStep);
        }
        // Each pair is compared once: four front shots give 6 comparisons, three side shots give
        // 3.
        for (size_t i = 0; i < frames.size(); ++i)
            for (size_t j = i + 1; j < frames.size(); ++j)
                EXPECT_GT(differing(frames[i], frames[j]), 1500) << v.shots[i].file << " vs " << v.shots[j].file;
    }
}

// The wave lifts the hand beside the head, where nothing is drawn while the shopper stands idle.
TEST_F(ShopperCapture, TheWaveRaisesAHandWhereTheIdleHasNone) {
    eng::Armature* waving = shopper(kFront, "newAnimation_dazhaohu");
    capture(0.9, "wave_hand");
    // The position is kept as a pixel because the same spot is looked at again in the idle
    // picture, when the waving figure and its bones are gone.
    SDL_Point hand = pixelOf(waving, "handR", {0, -0.22f});
    EXPECT_TRUE(pixel(hand).near(kSkin, 10)) << pixel(hand);
    waving->node().destroy();
    world.frame(kStep);

    shopper(kFront, "newAnimation_huanchong");
    capture(0.5, "wave_hand_idle");
    // Exact equality is right here, unlike for the skin: an untouched pixel holds the clear colour
    // itself.
    EXPECT_EQ(pixel(hand), kBackground) << pixel(hand);
}

}  // namespace
}  // namespace game::test
