// The title's and the shop's music: nothing at all with the setting off (the default), the loop at
// the setting's volume otherwise, one tune kept going from the title into the shop and back,
// changes heard in the next frame, silence while the app is in the background.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/background_music.h"
#include "game/core/tool_bool.h"
#include "game/core/grownup_settings.h"
#include "game/scenes.h"
#include "tests/game/core/core_fixture.h"

namespace game::test {
namespace {

constexpr const char* kTune = "Audio/Music";

class BackgroundMusicTest : public CoreTest {
protected:
    // A run with the game's scenes, starting in scene `index`.
    void startIn(int index) {
        driver = std::make_unique<eng::TestDriver>();
        ToolBool::ResetOnSceneLoad();
        installScenes(world());
        world().loadScene(index);
        driver->step();  // the load happens at the end of this frame
        ASSERT_EQ(world().sceneIndex(), index);
        driver->advance(1);
    }
    void switchTo(int index) {
        world().loadScene(index);
        driver->step();
        ASSERT_EQ(world().sceneIndex(), index);
        driver->advance(1);
    }
    // The sources sounding now that play the tune.
    std::vector<eng::RecordedSource> tunes() {
        std::vector<eng::RecordedSource> out;
        for (const eng::RecordedSource& s : heard().playingSources())
            if (s.clip == kTune) out.push_back(s);
        return out;
    }
    // The tune's "sound" events so far, by action.
    std::vector<std::string> tuneActions() {
        std::vector<std::string> out;
        for (const auto& e : driver->events().ofType("sound"))
            if (e.value("name", "") == kTune) out.push_back(e.value("action", "?"));
        return out;
    }
    float fullVolume() { return BackgroundMusic::Instance()->fullVolume; }
};

TEST_F(BackgroundMusicTest, PlaysOnTheTitleAndInTheShopAtTheSettingsVolumeAndNotAtAllWhenOff) {
    struct Case {
        int percent;
        bool heard;
        float share;  // of the full volume
    };
    for (int scene : {1, 2}) {
        for (Case c : {Case{0, false, 0}, Case{25, true, 0.25f}, Case{100, true, 1}}) {
            SCOPED_TRACE("scene " + std::to_string(scene) + " at " + std::to_string(c.percent) + " %");
            grownups::SetMusicVolume(c.percent);
            ASSERT_NO_FATAL_FAILURE(startIn(scene));
            ASSERT_NE(BackgroundMusic::Instance(), nullptr);
            std::vector<eng::RecordedSource> playing = tunes();
            ASSERT_EQ(playing.size(), c.heard ? 1u : 0u);
            EXPECT_EQ(tuneActions(), c.heard ? std::vector<std::string>{"start"} : std::vector<std::string>{});
            if (!c.heard) continue;
            EXPECT_TRUE(playing[0].loop);
            EXPECT_FLOAT_EQ(playing[0].volume, fullVolume() * c.share);
            EXPECT_LT(fullVolume(), 0.5f) << "the tune stays under the effects";
        }
    }
}

TEST_F(BackgroundMusicTest, OneTuneGoesOnFromTheTitleIntoTheShopAndBack) {
    grownups::SetMusicVolume(50);
    ASSERT_NO_FATAL_FAILURE(startIn(1));
    ASSERT_EQ(tunes().size(), 1u);
    double started = tunes()[0].startTime;
    BackgroundMusic* player = BackgroundMusic::Instance();
    for (int scene : {2, 1, 2}) {
        SCOPED_TRACE(scene);
        ASSERT_NO_FATAL_FAILURE(switchTo(scene));
        world().flushDestroyed();
        EXPECT_EQ(world().findComponents<BackgroundMusic>().size(), 1u) << "the new scene's player removed itself";
        EXPECT_EQ(BackgroundMusic::Instance(), player);
        ASSERT_EQ(tunes().size(), 1u);
        EXPECT_EQ(tunes()[0].startTime, started) << "not restarted";
    }
    EXPECT_EQ(tuneActions(), std::vector<std::string>{"start"});
}

TEST_F(BackgroundMusicTest, ASettingChangeIsHeardInTheNextFrame) {
    ASSERT_NO_FATAL_FAILURE(startIn(2));
    struct Step {
        int percent;
        size_t sounding;
        float share;
    };
    for (Step s : {Step{75, 1, 0.75f}, Step{25, 1, 0.25f}, Step{0, 0, 0}, Step{100, 1, 1}}) {
        SCOPED_TRACE(s.percent);
        grownups::SetMusicVolume(s.percent);
        driver->step();
        ASSERT_EQ(tunes().size(), s.sounding);
        if (s.sounding) EXPECT_FLOAT_EQ(tunes()[0].volume, fullVolume() * s.share);
    }
    EXPECT_EQ(tuneActions(), (std::vector<std::string>{"start", "stop", "start"}));
}

TEST_F(BackgroundMusicTest, SilentWhileTheAppIsInTheBackground) {
    grownups::SetMusicVolume(50);
    ASSERT_NO_FATAL_FAILURE(startIn(1));
    ASSERT_EQ(tunes().size(), 1u);
    world().notifyAppPause(true);
    EXPECT_TRUE(tunes().empty()) << "silent at once";
    driver->step(3);
    EXPECT_TRUE(tunes().empty());
    world().notifyAppPause(false);
    driver->step();
    ASSERT_EQ(tunes().size(), 1u);
    EXPECT_FLOAT_EQ(tunes()[0].volume, fullVolume() * 0.5f);
}

}  // namespace
}  // namespace game::test
