// The grown-ups' corner: the hold-and-sum gate (random taps never pass it), the settings and their
// defaults, settings kept across a restart, offers off (no offer opens, no video is asked for),
// the home button's second tap, the album reset with its confirmation, the effects volume, the
// music row heard at once.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>

#include "engine/input/pointer.h"
#include "engine/render/capture.h"
#include "engine/render/offscreen.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ads/rewarded_offer.h"
#include "game/core/audio_controler.h"
#include "game/core/background_music.h"
#include "game/core/save_controler.h"
#include "game/core/grownup_settings.h"
#include "game/grownups/grownups_corner.h"
#include "game/grownups/grownups_panel.h"
#include "game/panels/base_panel.h"
#include "tests/game/ads/rewarded_videos.h"
#include "tests/game/shopfloor/shop_floor_fixture.h"

namespace game::test {
namespace {

// Plays the grown-ups' corner through simulated presses and compares three things: what the rows
// read, what the grownups functions return and what the preference store holds. The usual path is
// a fresh driver on the title scene, a long hold on the corner button, the right answer to the
// sum, then taps on the settings rows. The store outlives a driver, so a setting made in one world
// is still there in the next one built by the same test. The later tests set the settings directly
// and check their effect on sounds, on the shop floor's offers and on its home button.
class GrownUpsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ToolBool::ResetOnSceneLoad();
    }
    void openTitle() {
        driver = std::make_unique<eng::TestDriver>();
        ASSERT_TRUE(driver->loadSceneFile("Scenes/Title"));
        // Lets the title's art finish sliding in, so positions read afterwards stay put.
        driver->advance(1.5f);
    }
    // The finger goes down and up at the same point, worked out once before the press. The last
    // step gives the world a frame in which to handle the release.
    void hold(const std::string& node, float seconds) {
        eng::ScreenPoint at = driver->screenPositionOf(*driver->node(node));
        world().pointer().down(at);
        driver->advance(seconds);
        world().pointer().up(at);
        driver->step();
    }
    GrownUpsPanel* panel() { return world().findComponent<GrownUpsPanel>(); }
    // False both when there is no such node and when it exists but is hidden, so it can be asked
    // at any moment, even with the corner closed.
    bool settingsShown() {
        eng::Node* s = world().findByName("Settings");
        return s && s->activeInHierarchy();
    }
    // Opens the corner and answers the sum right.
    void openSettings() {
        // A failed ASSERT only returns from the helper it stands in. The wrapper makes this
        // function stop too, instead of going on with a title that did not load.
        ASSERT_NO_FATAL_FAILURE(openTitle());
        hold("GrownUpsButton", 2.2f);
        ASSERT_NE(panel(), nullptr);
        // Finds the right button by comparing each answer with the panel's own sum, so it works
        // whatever numbers were drawn. Leaving the loop after the tap keeps it from asking a panel
        // that has just moved on. If no answer matched, nothing would be tapped and the check
        // below would fail.
        for (int i = 0; i < GrownUpsPanel::kAnswers; ++i)
            if (panel()->AnswerOn(i) == panel()->Sum()) {
                ASSERT_TRUE(driver->tap("Canvas/GrownUpsPanel(Clone)/Card/Question/Answer" + std::to_string(i)));
                break;
            }
        driver->step();
        ASSERT_TRUE(settingsShown());
    }
    // For rows that are buttons, whose words sit on a child named Label; text() below is for nodes
    // that carry the words themselves. Both need the settings to be open, as they use the node
    // they look up directly.
    std::string label(const std::string& button) {
        return driver->node("Canvas/GrownUpsPanel(Clone)/Card/Settings/" + button + "/Label")->getComponent<eng::Text>()->text;
    }
    std::string text(const std::string& node) {
        return driver->node("Canvas/GrownUpsPanel(Clone)/Card/Settings/" + node)->getComponent<eng::Text>()->text;
    }
    // The extra step lets the tap take effect before the caller reads the rows. As this can fail
    // fatally, callers that must not go on wrap it in ASSERT_NO_FATAL_FAILURE.
    void tapSetting(const std::string& path) {
        ASSERT_TRUE(driver->tap("Canvas/GrownUpsPanel(Clone)/Card/Settings/" + path)) << path;
        driver->step();
    }
};

TEST_F(GrownUpsTest, OpensOnlyAfterATwoSecondHoldAndTheRightSum) {
    ASSERT_NO_FATAL_FAILURE(openTitle());
    ASSERT_TRUE(driver->tap("GrownUpsButton"));
    hold("GrownUpsButton", 1.5f);
    EXPECT_EQ(panel(), nullptr) << "a tap and a short hold open nothing";
    hold("GrownUpsButton", 2.2f);
    ASSERT_NE(panel(), nullptr) << "a two-second hold asks the sum";
    EXPECT_FALSE(settingsShown());
    // If answer 0 is the right one, answer 1 must be wrong, since the three answers differ;
    // otherwise 0 itself is wrong.
    int wrong = panel()->AnswerOn(0) == panel()->Sum() ? 1 : 0;
    ASSERT_TRUE(driver->tap("Canvas/GrownUpsPanel(Clone)/Card/Question/Answer" + std::to_string(wrong)));
    driver->step(2);
    EXPECT_EQ(panel(), nullptr) << "a wrong answer closes the corner";

    // Starts over with a new driver and a new title, so nothing of the corner just closed is left
    // in the way.
    ASSERT_NO_FATAL_FAILURE(openSettings());
    EXPECT_EQ(label("OffersButton"), "Video offers on");
    EXPECT_EQ(label("HomeButton"), "Home needs two taps off");
}

TEST_F(GrownUpsTest, TheSumHasThreeDifferentAnswersOneOfThemRight) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        ASSERT_NO_FATAL_FAILURE(openTitle());
        // Seeded after the scene has loaded and just before the hold, so that numbers drawn from
        // the world's generator while the corner opens follow from the seed and not from what the
        // loading used up.
        world().random() = eng::Random(seed);
        hold("GrownUpsButton", 2.2f);
        ASSERT_NE(panel(), nullptr);
        // Written out instead of taken from GrownUpsPanel::kAnswers, so that changing that
        // constant makes the test fail instead of quietly changing what it checks.
        constexpr int kThree = 3;
        int right = 0;
        for (int i = 0; i < kThree; ++i) {
            // The comparison adds 1 for a right answer and 0 for a wrong one, so the total must
            // end at 1. The inner loop compares each pair once: 0 with 1, 0 with 2, then 1 with 2.
            right += panel()->AnswerOn(i) == panel()->Sum();
            for (int j = i + 1; j < kThree; ++j) EXPECT_NE(panel()->AnswerOn(i), panel()->AnswerOn(j));
            EXPECT_NE(driver->node("Canvas/GrownUpsPanel(Clone)/Card/Question/Answer" + std::to_string(i)), nullptr) << i;
        }
        EXPECT_EQ(driver->node("Canvas/GrownUpsPanel(Clone)/Card/Question/Answer3"), nullptr) << "three answers, no more";
        EXPECT_EQ(right, 1) << seed;
        EXPECT_GE(panel()->Sum(), 6);
    }
}

// The parameter is the seed of the tap sequence. TEST_P needs a fixture with a parameter, which
// the plain tests above do not have.
class GrownUpsRandomTapsTest : public GrownUpsTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(GrownUpsRandomTapsTest, RandomTapsNeverOpenTheCorner) {
    ASSERT_NO_FATAL_FAILURE(openTitle());
    eng::ScreenPoint corner = driver->screenPositionOf(*driver->node("GrownUpsButton"));
    std::mt19937 random(GetParam());
    // Places cover the whole 1920 by 1080 screen, and near gives offsets of up to 60 either way. A
    // press lasts at most 0.6 s, well short of the two-second hold, so no single press here could
    // count as one.
    std::uniform_real_distribution<float> x(0, 1920), y(0, 1080), pause(0.02f, 0.4f), press(0.0f, 0.6f), near(-60, 60);
    std::bernoulli_distribution onTheCorner(0.5), drags(0.2);
    eng::Node* start = driver->node("StartButton");
    eng::ScreenPoint startAt = driver->screenPositionOf(*start);
    auto onStart = [&](eng::ScreenPoint p) { return std::abs(p.x - startAt.x) < 200 && std::abs(p.y - startAt.y) < 200; };
    for (int i = 0; i < 400; ++i) {
        eng::ScreenPoint at{x(random), y(random)};
        // About half the tries are moved to within 60 of the corner button, because taps spread
        // evenly over the screen would seldom reach it.
        if (onTheCorner(random)) at = {corner.x + near(random), corner.y + near(random)};
        if (onStart(at)) continue;  // the start button leaves the title; everything else is fair
        if (drags(random)) {
            // The finger moves by up to 60 along each axis, so a drag may begin on the corner
            // button and leave it, or stay on it.
            driver->dragAt(at, {near(random), near(random)}, press(random));
        } else {
            world().pointer().down(at);
            driver->advance(press(random));
            world().pointer().up(at);
        }
        driver->advance(pause(random));
        // Checked after every try and not just at the end, so a corner that opened and was closed
        // again by a later tap is still caught.
        ASSERT_EQ(panel(), nullptr) << "opened after " << i + 1 << " taps";
    }
    // Without this the test could pass for the wrong reason: had a tap led to another scene, there
    // would be no corner to open and the panel would be missing anyway.
    ASSERT_NE(world().findByName("StartButton"), nullptr) << "still on the title";
}

INSTANTIATE_TEST_SUITE_P(Seeds, GrownUpsRandomTapsTest, ::testing::Values(3u, 17u, 2024u));

// The tests that tap the rows count from these values: effects at 100, so one step down reads 75
// %, and music at 0, which its row shows as off.
TEST_F(GrownUpsTest, DefaultsAreTheGameAsItAlwaysWas) {
    EXPECT_EQ(grownups::EffectsVolume(), 100);
    EXPECT_EQ(grownups::MusicVolume(), 0);
    EXPECT_TRUE(grownups::OffersOn());
    EXPECT_FALSE(grownups::HomeNeedsSecondTap());
}

TEST_F(GrownUpsTest, SettingsChangedInTheCornerSurviveARestart) {
    ASSERT_NO_FATAL_FAILURE(openSettings());
    // Two steps of 25 each way: the effects go 100, 75, 50 and the music 0, 25, 50.
    tapSetting("EffectsDown");
    tapSetting("EffectsDown");
    tapSetting("MusicUp");
    tapSetting("MusicUp");
    tapSetting("OffersButton");
    tapSetting("HomeButton");
    EXPECT_EQ(label("OffersButton"), "Video offers off");
    EXPECT_EQ(text("EffectsText"), "Sound effects 50 %");
    EXPECT_EQ(text("MusicText"), "Music 50 %");
    // The world goes before the store is closed, so nothing in it is still running while there is
    // no open store. Opening the same path again means the values below have to come from what was
    // saved.
    driver.reset();
    eng::Prefs::shared().close();  // the app ends
    eng::Prefs::shared().open(prefsPath());
    EXPECT_EQ(grownups::EffectsVolume(), 50);
    EXPECT_EQ(grownups::MusicVolume(), 50);
    EXPECT_FALSE(grownups::OffersOn());
    EXPECT_TRUE(grownups::HomeNeedsSecondTap());
    // Under the keys the README names, so they are in the store, not only in memory.
    const std::pair<const char*, int> stored[] = {
        {"grownupsEffectsVolume", 50}, {"grownupsMusicVolume", 50}, {"grownupsOffers", 0}, {"grownupsHomeSecondTap", 1}};
    // The fallback of -1 is none of the expected values, so a key that was never written fails.
    // With a fallback of 0, a missing grownupsOffers would look like offers turned off.
    for (auto [key, value] : stored) EXPECT_EQ(eng::Prefs::shared().getInt(key, -1), value) << key;
}

TEST_F(GrownUpsTest, TheAlbumEmptiesOnlyAfterItsOwnConfirmation) {
    // Each sticker gets a different count above zero, so an emptied album cannot be mistaken for a
    // kept one. Sticker 8 holds 9, which is the value looked for below.
    for (int i = 0; i < kStickerCount; ++i) eng::Prefs::shared().setInt(SaveControler::KeyFor(i), i + 1);
    ASSERT_NO_FATAL_FAILURE(openSettings());
    tapSetting("ResetButton");
    tapSetting("Confirm/Card/No");
    EXPECT_EQ(eng::Prefs::shared().getInt(SaveControler::KeyFor(8)), 9) << "no keeps the album";
    EXPECT_EQ(label("ResetButton"), "Empty the sticker album");
    tapSetting("ResetButton");
    EXPECT_EQ(eng::Prefs::shared().getInt(SaveControler::KeyFor(8)), 9) << "the reset button alone only asks";
    {  // kept under the test temporary folder, to be looked at: the veil's corners, the X under it
        eng::OffscreenTarget target(1920, 1080);
        eng::SceneRenderer renderer(target.renderer());
        renderer.draw(world());
        EXPECT_TRUE(eng::savePng(target.renderer(), ::testing::TempDir() + "grownups-confirm.png"));
    }
    // While it asks, the veil lies over the whole card, the close button too: a tap there closes nothing.
    ASSERT_TRUE(driver->tap("Canvas/GrownUpsPanel(Clone)/Card/CloseButton"));
    driver->step();
    EXPECT_NE(panel(), nullptr);
    EXPECT_TRUE(driver->node("Canvas/GrownUpsPanel(Clone)/Card/Settings/Confirm")->activeInHierarchy());
    tapSetting("Confirm/Card/Yes");
    // The fallback of -1 tells a stored 0 from a missing key: emptying has to write zeros, not
    // remove the entries.
    for (int i = 0; i < kStickerCount; ++i) EXPECT_EQ(eng::Prefs::shared().getInt(SaveControler::KeyFor(i), -1), 0) << i;
    EXPECT_EQ(label("ResetButton"), "Sticker album emptied") << "the grown-up sees it was done";
}

// After every tap each row shows what is stored, the tapped row its new state, the others theirs.
TEST_F(GrownUpsTest, EachControlShowsItsNewStateAtOnceAndStoresIt) {
    struct Tap {
        const char* button;
        const char* effects;  // what the rows read afterwards
        const char* offers;
        const char* home;
        int effectsVolume;
        bool offersOn, homeSecondTap;
    };
    // The rows build on each other, each starting from the state the one before it left, so their
    // order matters. The third EffectsUp, tapped at 100 %, and the last EffectsDown, tapped at 0
    // %, check that the volume stops at both ends.
    const Tap taps[] = {
        {"EffectsDown", "Sound effects 75 %", "Video offers on", "Home needs two taps off", 75, true, false},
        {"EffectsDown", "Sound effects 50 %", "Video offers on", "Home needs two taps off", 50, true, false},
        {"EffectsUp", "Sound effects 75 %", "Video offers on", "Home needs two taps off", 75, true, false},
        {"OffersButton", "Sound effects 75 %", "Video offers off", "Home needs two taps off", 75, false, false},
        {"HomeButton", "Sound effects 75 %", "Video offers off", "Home needs two taps on", 75, false, true},
        {"OffersButton", "Sound effects 75 %", "Video offers on", "Home needs two taps on", 75, true, true},
        {"HomeButton", "Sound effects 75 %", "Video offers on", "Home needs two taps off", 75, true, false},
        {"EffectsUp", "Sound effects 100 %", "Video offers on", "Home needs two taps off", 100, true, false},
        {"EffectsUp", "Sound effects 100 %", "Video offers on", "Home needs two taps off", 100, true, false},
        {"EffectsDown", "Sound effects 75 %", "Video offers on", "Home needs two taps off", 75, true, false},
        {"EffectsDown", "Sound effects 50 %", "Video offers on", "Home needs two taps off", 50, true, false},
        {"EffectsDown", "Sound effects 25 %", "Video offers on", "Home needs two taps off", 25, true, false},
        {"EffectsDown", "Sound effects 0 %", "Video offers on", "Home needs two taps off", 0, true, false},
        {"EffectsDown", "Sound effects 0 %", "Video offers on", "Home needs two taps off", 0, true, false},
    };
    ASSERT_NO_FATAL_FAILURE(openSettings());
    EXPECT_EQ(text("EffectsText"), "Sound effects 100 %");
    for (const Tap& t : taps) {
        // Names the row of the table in each failure message, since all rows share the same
        // checks.
        SCOPED_TRACE(std::string(t.button) + " to " + t.effects + ", " + t.offers + ", " + t.home);
        ASSERT_NO_FATAL_FAILURE(tapSetting(t.button));
        EXPECT_EQ(text("EffectsText"), t.effects);
        EXPECT_EQ(label("OffersButton"), t.offers);
        EXPECT_EQ(label("HomeButton"), t.home);
        // No row of the table touches the music, so it must stay at its default throughout.
        EXPECT_EQ(text("MusicText"), "Music off");
        EXPECT_EQ(grownups::EffectsVolume(), t.effectsVolume);
        EXPECT_EQ(grownups::OffersOn(), t.offersOn);
        EXPECT_EQ(grownups::HomeNeedsSecondTap(), t.homeSecondTap);
    }
}

// The reset's question covers the settings while it is up, and Yes and No each take it away.
TEST_F(GrownUpsTest, TheResetQuestionCoversTheSettingsUntilYesOrNoTakesItAway) {
    auto questionShown = [this] { return driver->node("Canvas/GrownUpsPanel(Clone)/Card/Settings/Confirm")->activeInHierarchy(); };
    ASSERT_NO_FATAL_FAILURE(openSettings());
    EXPECT_FALSE(questionShown());
    // No comes first and leaves the corner open, so the second round also shows that the question
    // can be asked again after being turned down.
    for (const char* answer : {"No", "Yes"}) {
        SCOPED_TRACE(answer);
        ASSERT_NO_FATAL_FAILURE(tapSetting("ResetButton"));
        EXPECT_TRUE(questionShown());
        // Aimed at the row's place on the screen, where the question now lies on top; the tap must
        // not reach the row.
        ASSERT_NO_FATAL_FAILURE(tapSetting("OffersButton"));  // under the question's shade
        EXPECT_TRUE(grownups::OffersOn()) << "a row behind the question took a tap";
        EXPECT_EQ(label("OffersButton"), "Video offers on");
        ASSERT_NO_FATAL_FAILURE(tapSetting(std::string("Confirm/Card/") + answer));
        EXPECT_FALSE(questionShown()) << "the question stays up";
        EXPECT_TRUE(settingsShown());
        // The first tap turns the offers off, which proves the rows answer again. The second turns
        // them back on, as the next round expects to find them on behind the question.
        ASSERT_NO_FATAL_FAILURE(tapSetting("OffersButton"));  // the rows take taps again
        EXPECT_FALSE(grownups::OffersOn());
        ASSERT_NO_FATAL_FAILURE(tapSetting("OffersButton"));
    }
}

TEST_F(GrownUpsTest, TheEffectsVolumeScalesEveryEffect) {
    driver = std::make_unique<eng::TestDriver>();
    struct Case {
        int percent;
        int heard;  // sounds heard after one play
        float volume;
    };
    // The volume asked for is multiplied by the setting: 0.8 at 50 % gives 0.4. At 0 % no sound
    // may be recorded at all, not even a silent one.
    for (Case c : {Case{100, 1, 0.8f}, Case{50, 1, 0.4f}, Case{0, 0, 0}}) {
        grownups::SetEffectsVolume(c.percent);
        // The event log keeps growing from case to case, so only the difference counts the sounds
        // of this play.
        size_t before = driver->events().ofType("sound").size();
        AudioControler::PlaySound(AudioControler::SoundEffectEnum::Ding, 0.8f);
        auto sounds = driver->events().ofType("sound");
        ASSERT_EQ(sounds.size() - before, static_cast<size_t>(c.heard)) << c.percent;
        if (c.heard) EXPECT_NEAR(sounds.back().value("volume", -1.0f), c.volume, 1e-4) << c.percent;
    }
}

// The music row steps a quarter at a time between off and full, and the title's tune follows it
// while the corner is still open.
TEST_F(GrownUpsTest, TheMusicRowIsHeardAtOnceOnTheTitle) {
    ASSERT_NO_FATAL_FAILURE(openSettings());
    // Gives 0 both when the tune is not playing and when it plays at volume 0, so the checks for
    // music off accept either.
    auto tuneVolume = [this]() -> float {
        for (const eng::RecordedSource& s : heard().playingSources())
            if (s.clip == "Audio/Music") return s.volume;
        return 0;
    };
    EXPECT_EQ(text("MusicText"), "Music off");
    EXPECT_EQ(tuneVolume(), 0) << "no music by default";
    struct Tap {
        const char* button;
        const char* label;
        int percent;
    };
    // Starts with a step down from off and steps up once more at 100 %, to check that neither end
    // can be passed, then walks all the way back.
    const Tap taps[] = {
        {"MusicDown", "Music off", 0},    {"MusicUp", "Music 25 %", 25},   {"MusicUp", "Music 50 %", 50},
        {"MusicUp", "Music 75 %", 75},    {"MusicUp", "Music 100 %", 100}, {"MusicUp", "Music 100 %", 100},
        {"MusicDown", "Music 75 %", 75},  {"MusicDown", "Music 50 %", 50}, {"MusicDown", "Music 25 %", 25},
        {"MusicDown", "Music off", 0},
    };
    for (const Tap& t : taps) {
        tapSetting(t.button);
        SCOPED_TRACE(std::string(t.button) + " to " + t.label);
        EXPECT_EQ(text("MusicText"), t.label);
        EXPECT_EQ(grownups::MusicVolume(), t.percent);
        // The percentage is a share of the tune's own full volume, not of 1: at 25 % the source
        // must play at a quarter of fullVolume.
        EXPECT_FLOAT_EQ(tuneVolume(), BackgroundMusic::Instance()->fullVolume * static_cast<float>(t.percent) / 100);
    }
    EXPECT_EQ(grownups::EffectsVolume(), 100) << "the effects keep their own volume";
}

// Adds simulated rewarded videos to the shop floor. They start after the base fixture is set up
// and stop before it is torn down, so they run only while the fixture is in place.
class OffersOffTest : public ShopFloorTest {
protected:
    void SetUp() override {
        ShopFloorTest::SetUp();
        videos.start();
    }
    void TearDown() override {
        videos.stop();
        ShopFloorTest::TearDown();
    }
    testing::RewardedVideos videos{driver};
};

TEST_F(OffersOffTest, NoOfferOpensAndNoVideoShowsWithOffersOff) {
    // The round with offers on is the control: it shows that 15 s is long enough for the offer to
    // open and that the request below can be granted. Without it, the round with offers off could
    // pass simply because nothing ever happens.
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "offers on" : "offers off");
        grownups::SetOffersOn(on);
        driver = std::make_unique<eng::TestDriver>();
        // ToolBool's flags are static and so outlast the driver; without the reset, the second
        // round would start with what the first left in them.
        ToolBool::ResetOnSceneLoad();
        ASSERT_TRUE(driver->loadSceneFile("Scenes/Main"));
        playOpening();
        bool opened = false;
        // Looks every 0.1 s of game time and stops as soon as the offer is there; with offers off
        // it runs the full 15 s.
        for (float t = 0; t < 15 && !opened; t += 0.1f) {
            opened = world().findByName("ChooseBigCarPanel(Clone)") != nullptr;
            driver->advance(0.1f);
        }
        EXPECT_EQ(opened, on);
        EXPECT_TRUE(driver->node("Canvas/DrrectionUI")->activeInHierarchy()) << "the list bar shows either way";
        // A locked choice asks the shared offer with a video ready: with offers off nothing shows
        // and nothing is granted, so the choice stays locked.
        ASSERT_NO_FATAL_FAILURE(videos.videoReady(AdOutcome::Watched));
        // Clears away whatever panels the wait has opened, so the request is made from SomePanel
        // alone.
        for (BasePanel* open : world().findComponents<BasePanel>()) open->node().destroy();
        driver->step();
        eng::Node* panel = world().createNode("SomePanel");
        RewardedOffer* offer = panel->addComponent<RewardedOffer>();
        bool granted = false;
        RewardedOffer::Answer answer = offer->Request("showrewardad_test", [&] { granted = true; });
        EXPECT_EQ(answer == RewardedOffer::Answer::Showing, on);
        driver->advance(3);
        EXPECT_EQ(granted, on);
        // The callback refers to this round's granted, so the offer that was given it is removed
        // before that variable goes out of scope.
        panel->destroy();
        driver->step();
    }
}

TEST_F(ShopFloorTest, TheHomeButtonAsksForASecondTapWhenTheCornerSaysSo) {
    struct Case {
        bool secondTap;
        float between;  // seconds between the two taps; < 0: one tap only
        bool home;
    };
    // With the setting off a single tap goes home. With it on, one tap does not, a second tap
    // after 1 s does, and a second tap after 4 s comes too late to count.
    for (Case c : {Case{false, -1, true}, Case{true, -1, false}, Case{true, 1.0f, true}, Case{true, 4.0f, false}}) {
        grownups::SetHomeNeedsSecondTap(c.secondTap);
        driver = std::make_unique<eng::TestDriver>();
        ToolBool::ResetOnSceneLoad();
        ASSERT_TRUE(driver->loadSceneFile("Scenes/Main"));
        int asked = -1;
        // Takes the place of real scene loading: it notes the index asked for and reports success.
        // Going home asks for index 1, and -1 means that no scene was asked for.
        world().setSceneBuilder([&asked](eng::World&, int index) {
            asked = index;
            return true;
        });
        driver->advance(1);
        ASSERT_TRUE(driver->tap("ScenceButton"));
        if (c.between >= 0) {
            driver->advance(c.between);
            ASSERT_TRUE(driver->tap("ScenceButton"));
        }
        driver->advance(0.5f);
        EXPECT_EQ(asked == 1, c.home) << c.secondTap << " " << c.between << " asked " << asked;
    }
}

}  // namespace
}  // namespace game::test
