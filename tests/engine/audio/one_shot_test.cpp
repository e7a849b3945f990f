// One-shot voices: overlap, the process-wide clip cache, missing clips,
// volumes and the "sound" events they record.
#include <cmath>
#include <limits>

#include "tests/engine/audio/audio_fixture.h"

namespace eng::testing {
namespace {

using OneShotTest = AudioTest;

TEST_F(OneShotTest, OverlappingVoicesOfOneClipAreAllHeardWithTheirTimesAndVolumes) {
    step(3);  // t = 0.3
    Audio::instance().playOneShot(kDing, 0.5f);
    Audio::instance().playOneShot(kDing, 1.0f);
    step();
    Audio::instance().playOneShot(kDing, 0.25f);

    // heard() looks up the current backend, and the reference is taken after the last play, so
    // nothing can move the voices while they are read.
    const auto& voices = heard().voices();
    ASSERT_EQ(voices.size(), 3u);
    struct Expected {
        float volume;
        double time;
    };
    const Expected expected[] = {{0.5f, 0.3}, {1.0f, 0.3}, {0.25f, 0.4}};
    for (size_t i = 0; i < voices.size(); ++i) {
        EXPECT_EQ(voices[i].clip, kDing) << i;
        EXPECT_FLOAT_EQ(voices[i].volume, expected[i].volume) << i;
        // The step is 0.1f, which is not exactly 0.1, so the summed times are compared with a
        // tolerance.
        EXPECT_NEAR(voices[i].time, expected[i].time, 1e-6) << i;
    }
}

TEST_F(OneShotTest, EachVoiceIsRecordedAsASoundEventInTheCurrentWorld) {
    step(2);
    Audio::instance().playOneShot(kDing, 0.5f);
    Audio::instance().playOneShot(kSteps, 0.75f);

    auto events = soundEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], kDing);
    EXPECT_FLOAT_EQ(events[0]["volume"].get<float>(), 0.5f);
    EXPECT_NEAR(events[0]["t"].get<double>(), 0.2, 1e-6);
    EXPECT_EQ(events[1]["name"], kSteps);
    EXPECT_FLOAT_EQ(events[1]["volume"].get<float>(), 0.75f);
    // The "action" key marks the start and stop of a source; a one-shot's event goes without it.
    EXPECT_FALSE(events[1].contains("action"));
}

TEST_F(OneShotTest, AClipIsLoadedOnceAcrossPlaysAndAcrossAReplacedWorld) {
    for (int i = 0; i < 5; ++i) Audio::instance().playOneShot(kDing);
    world.reset();  // the old world goes first: World::current() tracks worlds in creation order
    world = std::make_unique<World>();
    step();
    Audio::instance().playOneShot(kDing);
    Audio::instance().playOneShot(kSteps);

    // One load for each of the two clips: the cache outlives the world, so the sixth Ding reuses
    // what the first one loaded.
    EXPECT_EQ(Audio::instance().clipLoads(), 2);
    // Five Dings before the swap, then one Ding and one Steps: the backend keeps voices from both
    // worlds.
    EXPECT_EQ(heard().voices().size(), 7u);
    EXPECT_EQ(soundEvents().size(), 2u);  // the new world has only its own
}

TEST_F(OneShotTest, SettingABackendEmptiesTheCache) {
    Audio::instance().playOneShot(kDing);
    Audio::instance().setBackend(std::make_unique<RecordingBackend>());
    Audio::instance().playOneShot(kDing);
    // The count starts over with the backend too: a total kept across both would be 2 after the
    // reload.
    EXPECT_EQ(Audio::instance().clipLoads(), 1);
    EXPECT_EQ(heard().voices().size(), 1u);
}

TEST_F(OneShotTest, AnUnplayableClipIsSilentAndLoggedOnce) {
    // A missing file, a file that is no sound, an empty path and a path with "..". The last leads
    // back to the real Ding clip, so it is refused for its form and not because the file is
    // absent.
    const char* unplayable[] = {"AudioAsstes/NoSuchClip", kBroken, "", "../audio/AudioAsstes/Ding"};
    for (int i = 0; i < 3; ++i)
        for (const char* path : unplayable) Audio::instance().playOneShot(path);
    EXPECT_TRUE(heard().voices().empty());
    EXPECT_TRUE(soundEvents().empty());
    EXPECT_EQ(Audio::instance().clipLoads(), 0);
    EXPECT_EQ(warningsAbout("NoSuchClip"), 1);
    EXPECT_EQ(warningsAbout("Broken.wav"), 1);
    // Looks for the pair of quotes that the message puts around the empty path.
    EXPECT_EQ(warningsAbout("\"\""), 1);
    EXPECT_EQ(warningsAbout("../audio"), 1);
}

TEST_F(OneShotTest, AVolumeOutsideZeroToOneIsClampedWithAWarning) {
    struct Case {
        float given;
        float played;
    };
    // NaN compares false with both bounds, so a plain range comparison would let it through; it
    // has to come out as silence.
    const Case cases[] = {{-0.5f, 0.0f}, {1.5f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) Audio::instance().playOneShot(kDing, c.given);

    // A volume of 0 still makes a voice, so none of the four plays is dropped.
    ASSERT_EQ(heard().voices().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_FLOAT_EQ(heard().voices()[i].volume, cases[i].played) << "given " << cases[i].given;
    // The plain 0 is in range and gives no warning. The other three warn although they share a
    // clip, so this warning is not limited to one per clip.
    EXPECT_EQ(warningsAbout("outside 0..1"), 3);
}

TEST_F(OneShotTest, PlaysWithoutAnyWorld) {
    world.reset();
    Audio::instance().playOneShot(kDing, 0.5f);
    ASSERT_EQ(heard().voices().size(), 1u);
    // With no world there is no clock to read, so the time is exactly 0. soundEvents() must not be
    // called here, as it dereferences the world.
    EXPECT_EQ(heard().voices()[0].time, 0.0);
}

}  // namespace
}  // namespace eng::testing
