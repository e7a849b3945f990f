// Keyframe animators: triggers play clips whose tracks move, turn, scale,
// fade and switch nodes at the right times; loops wrap, other clips hold
// their last frame; unknown triggers, missing nodes and broken controller
// files are logged without harm.
#include "engine/anim/keyframe_animator.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "tests/support/log_capture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/resources/resource_store.h"
#include "engine/scene/world.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"

namespace eng::test {
namespace {

// A key is its time followed by the values, so [0.5, 100, 50] is x 100, y 50 at half a second, and
// a scale key's single number serves for x and y alike. The egg's scale keys are listed in reverse
// to show that they get sorted. Ghost pairs a path that finds no node with one that does, and Idle
// gives no duration of its own.
constexpr const char* kEggMachine = R"({
  "clips": {
    "Idle": { "loop": true, "tracks": [
      { "path": "", "property": "scale", "keys": [[0, 1], [0.5, 1.5], [1, 1]] } ] },
    "Rotate": { "duration": 1, "loop": true, "tracks": [
      { "path": "Wheel", "property": "rotation", "keys": [[0, 0], [1, -360]] } ] },
    "ShowEgg": { "duration": 1, "tracks": [
      { "path": "Egg", "property": "active", "keys": [[0, false], [0.5, true]] },
      { "path": "Egg", "property": "position", "keys": [[0, 0, 0], [0.5, 100, 50], [1, 100, 150]] },
      { "path": "Egg", "property": "scale", "keys": [[0.5, 2], [0, 1]] },
      { "path": "Egg", "property": "alpha", "keys": [[0, 0], [0.5, 1]] },
      { "path": "Lid", "property": "alpha", "keys": [[0, 1], [1, 0]] } ] },
    "Ghost": { "duration": 1, "tracks": [
      { "path": "Missing/Node", "property": "rotation", "keys": [[0, 0], [1, 90]] },
      { "path": "Wheel", "property": "rotation", "keys": [[0, 0], [1, 90]] } ] }
  },
  "triggers": { "Rotate": "Rotate", "ShowEgg": "ShowEgg", "Ghost": "Ghost" },
  "defaultClip": "Idle"
})";

// Gives each test a controller file in a temporary folder and a machine node with the children its
// tracks name. Tests set triggers on the animator, step the world in fixed frames and read the
// results off the nodes.
class KeyframeAnimatorTest : public ::testing::Test, public test::LogCapture {
protected:
    static constexpr float kStep = 1.0f / 32.0f;  // exact in binary, so clip times add up exactly

    void SetUp() override {
        // The store is shared by the whole process, so its root is remembered here and put back in
        // TearDown.
        previousRoot_ = ResourceStore::instance().root();
        // One folder per process: ctest runs the cases in parallel processes.
        root_ = ::testing::TempDir() + "keyframe_animator_test_" + std::to_string(::getpid());
        // Needs root_ to be set already, and the file must exist before the first frame or trigger
        // makes the animator look for it.
        writeController("EggMachine", kEggMachine);
        ResourceStore::instance().setRoot(root_);
        wheel = world.createNode("Wheel", machine);
        egg = world.createNode("Egg", machine);
        egg->addComponent<Image>();
        lid = world.createNode("Lid", machine);
        // The lid has both a fade group and an image while the egg has just an image, so the two
        // ways an alpha track can act are both covered.
        lid->addComponent<FadeGroup>();
        lid->addComponent<Image>();
        animator = machine->addComponent<KeyframeAnimator>();
        animator->controller = "Animators/EggMachine";
    }
    void TearDown() override {
        // The root is put back first, so the store no longer points into the folder when it is
        // deleted.
        ResourceStore::instance().setRoot(previousRoot_);
        std::filesystem::remove_all(root_);
    }
    void writeController(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(root_ + "/Animators");
        // The stream is a temporary, so the text is flushed and the file closed at the end of this
        // statement, before the store is cleared.
        std::ofstream(root_ + "/Animators/" + name + ".json") << text;
        // Makes the store forget what it has read, so that writing the same name again, as the
        // broken cases do, takes effect.
        ResourceStore::instance().clear();
    }
    void run(float seconds) {
        // Rounds to whole frames: 0.25 s gives 8 frames of 1/32 s, and 0 gives none, which lets a
        // test look at a clip before time moves.
        long frames = std::lround(seconds / kStep);
        for (long i = 0; i < frames; ++i) world.frame(kStep);
    }
    std::vector<std::string> logged(log::Level level) const { return lines(level); }

    World world;
    // Built by a member initializer, so world must stay declared above it.
    Node* machine = world.createNode("Machine");
    Node* wheel = nullptr;
    Node* egg = nullptr;
    Node* lid = nullptr;
    KeyframeAnimator* animator = nullptr;

private:
    std::string previousRoot_;
    std::string root_;
};

TEST_F(KeyframeAnimatorTest, DefaultClipPlaysOnStart) {
    run(0.25f);
    EXPECT_EQ(animator->currentClip(), "Idle");
    EXPECT_TRUE(animator->isPlaying());
    // A quarter second is halfway to the key at 0.5, so the scale is halfway from 1 to 1.5.
    EXPECT_FLOAT_EQ(machine->localScale().x, 1.25f) << "a track with an empty path moves the animator's own node";
    EXPECT_TRUE(logLines.empty());
}

TEST_F(KeyframeAnimatorTest, TriggerPlaysItsClipWithValuesAtTheirTimes) {
    // One frame lets the default clip start, so the trigger has to replace a clip that is already
    // playing.
    run(kStep);
    animator->setTrigger("ShowEgg");
    struct Moment {
        float at;
        bool eggActive;
        Vec3 eggPosition;
        float eggScale;
        float eggAlpha;
        float lidAlpha;
    };
    // At 0.25 the egg is halfway to its keys at 0.5: position (50, 25), scale 1.5, alpha 0.5. Its
    // active flag does not blend and stays false until 0.5. At 0.75 y is halfway from 50 to 150,
    // while scale and alpha hold their last keys. The row at 3 is well past the end and must equal
    // the one at 1.
    const Moment moments[] = {
        {0, false, {0, 0, 0}, 1, 0, 1},
        {0.25f, false, {50, 25, 0}, 1.5f, 0.5f, 0.75f},
        {0.5f, true, {100, 50, 0}, 2, 1, 0.5f},
        {0.75f, true, {100, 100, 0}, 2, 1, 0.25f},
        {1, true, {100, 150, 0}, 2, 1, 0},
        {3, true, {100, 150, 0}, 2, 1, 0},
    };
    float now = 0;
    for (const Moment& m : moments) {
        // Runs just the gap since the last row. For the first row that is no frame at all, so its
        // values must come from setTrigger itself.
        run(m.at - now);
        now = m.at;
        SCOPED_TRACE("at " + std::to_string(m.at) + " s");
        EXPECT_EQ(animator->currentClip(), "ShowEgg");
        EXPECT_EQ(egg->activeSelf(), m.eggActive);
        EXPECT_EQ(egg->localPosition(), m.eggPosition);
        EXPECT_FLOAT_EQ(egg->localScale().y, m.eggScale) << "keys are sorted by time";
        EXPECT_FLOAT_EQ(egg->getComponent<Image>()->alpha(), m.eggAlpha) << "without a fade group the image fades";
        EXPECT_FLOAT_EQ(lid->getComponent<FadeGroup>()->alpha, m.lidAlpha);
        EXPECT_FLOAT_EQ(lid->getComponent<Image>()->alpha(), 1) << "a fade group takes the alpha instead";
    }
    EXPECT_FALSE(animator->isPlaying()) << "a clip without loop stops at its end";
}

TEST_F(KeyframeAnimatorTest, LoopingClipWrapsAndATriggerRestartsIt) {
    // Set before any frame has run, so the trigger must work without waiting for the animator to
    // start.
    animator->setTrigger("Rotate");
    run(1.25f);
    EXPECT_TRUE(animator->isPlaying());
    // 1.25 s wraps to 0.25 of the one-second turn, a quarter of -360. The run below brings the
    // total to 2.75 s, which wraps to 0.75 and gives -270; angles keep their sign and are not
    // brought into 0 to 360.
    EXPECT_FLOAT_EQ(wheel->localRotation().z, -90);
    run(1.5f);
    EXPECT_FLOAT_EQ(wheel->localRotation().z, -270);
    animator->setTrigger("Rotate");
    // Read without a frame in between, so the trigger has to apply the clip's first values itself.
    EXPECT_FLOAT_EQ(wheel->localRotation().z, 0) << "from its start, at once";
    EXPECT_FLOAT_EQ(animator->clipTime(), 0);
}

TEST_F(KeyframeAnimatorTest, UnknownTriggerIsLoggedAndIgnored) {
    animator->setTrigger("Rotate");
    run(0.5f);
    animator->setTrigger("Spin");
    auto warnings = logged(log::Level::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"Spin\""), std::string::npos) << warnings[0];
    EXPECT_EQ(animator->currentClip(), "Rotate");
    run(0.25f);
    // 0.5 s and 0.25 s add up to three quarters of the turn. Had the unknown trigger restarted the
    // clip, this would read -90.
    EXPECT_FLOAT_EQ(wheel->localRotation().z, -270) << "the clip playing goes on";
}

TEST_F(KeyframeAnimatorTest, MissingOrDestroyedNodesAreSkipped) {
    animator->setTrigger("Ghost");
    run(0.5f);
    // Plays the clip a second time, to show that the warning about its missing node is not
    // repeated.
    animator->setTrigger("Ghost");
    run(0.5f);
    auto warnings = logged(log::Level::Warning);
    ASSERT_EQ(warnings.size(), 1u) << "logged once";
    EXPECT_NE(warnings[0].find("Missing/Node"), std::string::npos) << warnings[0];
    EXPECT_FLOAT_EQ(wheel->localRotation().z, 45) << "the other tracks still play";

    animator->setTrigger("ShowEgg");
    run(0.25f);
    // Four of the clip's tracks aim at the egg, which goes away a quarter of the way in. The clip
    // must still reach its end at 1 s and finish fading the lid.
    egg->destroy();
    run(1);
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_FLOAT_EQ(lid->getComponent<FadeGroup>()->alpha, 0);
}

TEST_F(KeyframeAnimatorTest, BrokenControllerFilesAreLoggedByFileAndField) {
    struct Case {
        const char* what;
        const char* text;
        const char* field;    // in the error message
        const char* playable; // a trigger that still works, or null
    };
    // A mistake costs no more than the part it is in: a clip with an unknown property leaves B
    // playable, a key with one value too many leaves its own clip playable, and a trigger to no
    // clip leaves the other trigger working. Text that is not JSON, or clips of the wrong type,
    // leaves nothing to play.
    const Case cases[] = {
        {"not JSON", "{ \"clips\": ", "Animators/Broken.json", nullptr},
        {"clips of the wrong type", R"({ "clips": [] })", "clips", nullptr},
        {"an unknown property",
         R"({ "clips": { "A": { "tracks": [ { "property": "spin", "keys": [[0, 1]] } ] },
                         "B": { "tracks": [ { "path": "Wheel", "property": "rotation", "keys": [[0, 30]] } ] } },
              "triggers": { "B": "B" } })",
         "clips / \"A\" / tracks[0] / property", "B"},
        {"a key with too many values",
         R"({ "clips": { "A": { "tracks": [ { "path": "Wheel", "property": "rotation", "keys": [[0, 30], [1, 2, 3]] } ] } },
              "triggers": { "A": "A" } })",
         "tracks[0] / keys[1]", "A"},
        {"a trigger naming no clip",
         R"({ "clips": { "A": { "tracks": [ { "path": "Wheel", "property": "rotation", "keys": [[0, 30]] } ] } },
              "triggers": { "A": "A", "B": "Nothing" } })",
         "triggers / \"B\"", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeController("Broken", c.text);
        logLines.clear();
        Node* n = world.createNode(c.what, machine);
        // The machine has a child called Wheel too. Paths start at the animator's own node, so it
        // is this one that must turn.
        Node* ownWheel = world.createNode("Wheel", n);
        auto* broken = n->addComponent<KeyframeAnimator>();
        broken->controller = "Animators/Broken";
        // One frame is enough for the animator to read its controller and log what is wrong with
        // it.
        run(kStep);
        auto errors = logged(log::Level::Error);
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find("Animators/Broken.json"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
        // Where nothing is playable a trigger is still set, to show that it starts no clip.
        broken->setTrigger(c.playable ? c.playable : "A");
        EXPECT_EQ(broken->isPlaying(), c.playable != nullptr);
        if (c.playable) {
            EXPECT_FLOAT_EQ(ownWheel->localRotation().z, 30) << "the sound parts still play";
        }
        // Removes this animator before the next case, so it takes no part in that case's frames.
        n->destroy();
    }
}

}  // namespace
}  // namespace eng::test
