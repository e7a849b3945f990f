// Sound effects: every effect has its clip, clips load once per run, and the tap sound rule.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/scene/rect_size.h"
#include "tests/game/core/core_fixture.h"

namespace game::test {
namespace {

using Sound = AudioControler::SoundEffectEnum;

using AudioControlerTest = CoreTest;

TEST_F(AudioControlerTest, EveryEffectPlaysItsOwnClip) {
    // Indexed by the effect's number, so the order must follow SoundEffectEnum. A new effect needs
    // its name at the same position: a missing last entry would be a null pointer, which cannot be
    // joined into the path below.
    const char* kClips[AudioControler::kSoundEffectCount] = {
        "ChooseError", "Chooseright", "CatchTheToy", "ButtonClick", "ThingsDrop", "AppearTheTicket",
        "BoxToHand", "CatchFish", "Click", "Ding", "FishWasCatching", "ItemFlying", "ItemInBox",
        "OnComplete", "RoleTheEgg", "GetKard", "ScanCode", "TakeMoney", "ShovelThings", "ThingsDrop1",
        "ThingsDrop2", "ThingsDrop3", "SmashTheEgg", "Walking", "ParticalSoundEffect", "OpenTheDoor",
        "CloseTheDoor", "KardShow", "ItemInBag", "Paper", "RockRf",
    };
    for (int i = 0; i < AudioControler::kSoundEffectCount; ++i) AudioControler::PlaySound(static_cast<Sound>(i), 1.0f);
    // The recording backend only plays a clip whose file exists and decodes.
    ASSERT_EQ(heard().voices().size(), static_cast<size_t>(AudioControler::kSoundEffectCount));
    // Voices are recorded in the order played, so voice i belongs to effect i; the size check
    // above keeps the index in range.
    for (int i = 0; i < AudioControler::kSoundEffectCount; ++i)
        EXPECT_EQ(heard().voices()[static_cast<size_t>(i)].clip, std::string("AudioAsstes/") + kClips[i]) << i;
}

TEST_F(AudioControlerTest, AClipLoadsOnceAndRepeatsOverlapEvenAcrossScenes) {
    AudioControler::PlaySound(Sound::Chooseright, 1.0f);
    AudioControler::PlaySound(Sound::Chooseright, 0.5f);
    int loads = eng::Audio::instance().clipLoads();
    EXPECT_EQ(loads, 1);
    // Replacing the driver gives a new world while the Audio instance stays, so a clip cache tied
    // to the scene would load the clip a second time here.
    driver = std::make_unique<eng::TestDriver>();  // the next visit's scene
    AudioControler::PlaySound(Sound::Chooseright, 1.0f);
    EXPECT_EQ(eng::Audio::instance().clipLoads(), loads);
    // Three plays give three voices from one load: a repeat adds a voice instead of restarting the
    // last one, and the second keeps its own volume of 0.5.
    ASSERT_EQ(heard().voices().size(), 3u);
    EXPECT_EQ(heard().voices()[1].volume, 0.5f);
    EXPECT_TRUE(AudioControler::soundDict().contains(Sound::Chooseright));
}

TEST_F(AudioControlerTest, AnUnknownEffectIsWarnedAboutAndSilent) {
    // The table above names 31 effects, numbered 0 to 30, so 31 is the first number out of range;
    // adding an effect means raising it here and in the message.
    AudioControler::PlaySound(static_cast<Sound>(31), 1.0f);
    EXPECT_TRUE(heard().voices().empty());
    EXPECT_TRUE(driver->logged("AudioControler: no sound effect 31"));
}

// A canvas with a button holding a label, a plain picture, and empty space at the right.
class TapSoundTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        makeHub();
        eng::Node* canvas = world().createNode("Canvas");
        // At this scale the 300-unit button measures 3 world units and sits at x = -4, with the
        // 200-unit picture at x = 2, so the two stay well apart.
        canvas->setLocalScale({0.01f, 0.01f, 1});
        eng::Node* button = element("StartButton", canvas, {-400, 0}, {300, 300});
        button->addComponent<eng::Button>();
        // Shifted by 100 and only 60 high, the label leaves the button's middle uncovered, so the
        // button and its label can be tapped separately.
        element("Label", button, {0, -100}, {200, 60});
        element("Picture", canvas, {200, 0}, {200, 200});
    }
    eng::Node* element(const std::string& name, eng::Node* parent, eng::Vec2 position, eng::Vec2 size) {
        eng::Node* n = world().createNode(name, parent);
        n->setLocalPosition({position.x, position.y, 0});
        n->addComponent<eng::RectSize>()->size = size;
        n->addComponent<eng::Image>();
        return n;
    }
    // Lists every voice since SetUp installed the backend, so callers compare against an earlier
    // count. The cast is repeated because heard() is not const.
    std::vector<std::string> clipsHeard() const {
        std::vector<std::string> clips;
        for (const auto& voice : dynamic_cast<eng::RecordingBackend&>(eng::Audio::instance().backend()).voices())
            clips.push_back(voice.clip);
        return clips;
    }
};

TEST_F(TapSoundTest, APressSoundsByWhatIsTopmostUnderIt) {
    struct Case {
        const char* target;  // null: empty space
        std::vector<std::string> clips;
    };
    const Case cases[] = {
        {"StartButton", {"AudioAsstes/ButtonClick"}},
        {"Label", {"AudioAsstes/Click"}},  // a label inside a button is not the button
        {"Picture", {"AudioAsstes/Click"}},
        {nullptr, {}},
    };
    for (const Case& c : cases) {
        size_t before = clipsHeard().size();
        if (c.target) {
            ASSERT_TRUE(driver->tap(c.target));
            EXPECT_TRUE(driver->logged(c.target));
        } else {
            driver->tapAt({1800, 540});
        }
        std::vector<std::string> now = clipsHeard();
        // All cases share one world and one recording, so only the clips added since `before` are
        // compared; for empty space that tail must be empty.
        EXPECT_EQ(std::vector<std::string>(now.begin() + static_cast<long>(before), now.end()), c.clips)
            << (c.target ? c.target : "empty space");
    }
}

TEST_F(TapSoundTest, HoldingAndDraggingSoundsOnlyThePress) {
    // One Click for the whole gesture means that neither the movement nor the release adds a
    // sound.
    ASSERT_TRUE(driver->drag("Picture", {300, 0}, 0.5f));
    EXPECT_EQ(clipsHeard(), (std::vector<std::string>{"AudioAsstes/Click"}));
}

}  // namespace
}  // namespace game::test
