// VoiceMixer without a device: what a buffer holds after mixing (sums,
// wrap-around, volume, clamping, ends) and how voices are handed out.
#include "engine/audio/voice_mixer.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace eng::testing {
namespace {

// The tests call mix() directly on buffers of their own and compare the samples exactly. A voice
// enters through play(), which gives it up when its clip ends, or through hold(), which returns an
// index that stays reserved until release(). The constructor sets the starting number of voices; a
// free voice is reused, and the number doubles when none is free. Because a clip continues where
// the last mix() left it, the order and size of the buffers are part of each test.
SamplesPtr clip(std::initializer_list<int16_t> samples) { return std::make_shared<Samples>(samples); }

// Mixes `count` samples into a fresh buffer.
Samples mixed(VoiceMixer& mixer, size_t count) {
    Samples out(count, 1234);  // not silence, so an unwritten sample shows
    mixer.mix(out);
    return out;
}

TEST(VoiceMixerTest, FillsBuffersWithTheSumOfItsVoices) {
    struct Voice {
        SamplesPtr samples;
        float volume = 1.0f;
        bool loop = false;
    };
    struct Case {
        const char* name;
        std::vector<Voice> voices;
        std::vector<size_t> buffers;  // sizes of successive mix() calls
        Samples expected;             // the buffers one after another
        int playingAfter;
    };
    // Traced: {100, 200, 300, 400} and {10, -20} give 110 and 180, then 300 and 400 alone, then
    // zeros. The loop {1, 2, 3} leaves the first buffer at 1, 2 and fills the next with 3, 1, 2,
    // 3, 1. For clamping, 30000 + 30000 becomes 32767; but 30000 + 30000 - 30000 must stay 30000,
    // where clamping after the second voice would leave 2767. The empty clip is asked to loop, yet
    // must end rather than wrap forever.
    const Case cases[] = {
        {"silence without voices", {}, {3}, {0, 0, 0}, 0},
        {"two overlapping one-shots sum", {{clip({100, 200, 300, 400})}, {clip({10, -20})}}, {6},
         {110, 180, 300, 400, 0, 0}, 0},
        {"a one-shot goes on across buffers", {{clip({1, 2, 3, 4})}}, {1, 1, 3}, {1, 2, 3, 4, 0}, 0},
        {"a looping voice wraps around without a gap", {{clip({1, 2, 3}), 1.0f, true}}, {2, 5},
         {1, 2, 3, 1, 2, 3, 1}, 1},
        {"a voice at volume 0.5 is half as loud", {{clip({1000, -2000, 32766}), 0.5f}}, {3}, {500, -1000, 16383}, 0},
        {"a voice at volume 0 is silent", {{clip({1000, -2000}), 0.0f}, {clip({7})}}, {2}, {7, 0}, 0},
        {"the sum clamps at full scale", {{clip({30000, -30000, 20000})}, {clip({30000, -30000, 20000})}}, {3},
         {32767, -32768, 32767}, 0},
        {"only the sum is clamped, not each voice on the way",
         {{clip({30000})}, {clip({30000})}, {clip({-30000})}}, {1}, {30000}, 0},
        {"an empty clip is silent at once", {{clip({}), 1.0f, true}}, {2}, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new mixer for each case, so no voice or position carries over. Four voices are enough
        // for the largest case, which has three.
        VoiceMixer mixer(4);
        for (const Voice& v : c.voices) {
            // play() takes no loop flag, so looping voices go through hold(). The index is dropped
            // because the mixer goes away with the case.
            if (v.loop)
                mixer.hold(v.samples, v.volume, true);
            else
                mixer.play(v.samples, v.volume);
        }
        Samples heard;
        for (size_t size : c.buffers) {
            Samples buffer = mixed(mixer, size);
            heard.insert(heard.end(), buffer.begin(), buffer.end());
        }
        EXPECT_EQ(heard, c.expected);
        EXPECT_EQ(mixer.playingVoices(), c.playingAfter);
    }
}

TEST(VoiceMixerTest, AFinishedOneShotFreesItsVoice) {
    VoiceMixer mixer(1);
    mixer.play(clip({5, 6}), 1.0f);
    EXPECT_EQ(mixer.playingVoices(), 1);
    // The buffer is exactly as long as the clip, so the voice must be freed on the last sample,
    // not when a later buffer finds nothing left.
    mixed(mixer, 2);
    EXPECT_EQ(mixer.playingVoices(), 0);

    mixer.play(clip({7}), 1.0f);  // takes the freed voice
    EXPECT_EQ(mixer.voiceCount(), 1);
    EXPECT_EQ(mixed(mixer, 2), (Samples{7, 0}));
}

// The third clip finds both voices busy and the count goes from 2 to 4. The sum 1 + 2 + 3 = 6 in
// both samples shows that the first two voices kept sounding through the growth.
TEST(VoiceMixerTest, BusyVoicesDoubleSoNoneIsCutOff) {
    VoiceMixer mixer(2);
    for (int16_t i = 1; i <= 3; ++i) mixer.play(clip({i, i}), 1.0f);
    EXPECT_EQ(mixer.voiceCount(), 4);
    EXPECT_EQ(mixer.playingVoices(), 3);
    EXPECT_EQ(mixed(mixer, 2), (Samples{6, 6}));
}

// Ending and being free are separate states for a held voice: its holder may still use the index,
// so no other clip may take it before release().
TEST(VoiceMixerTest, AHeldVoiceStaysItsHoldersUntilReleased) {
    VoiceMixer mixer(1);
    int held = mixer.hold(clip({100}), 1.0f, false);
    mixed(mixer, 1);
    EXPECT_FALSE(mixer.playing(held)) << "a clip played once ends by itself";

    mixer.play(clip({9, 9}), 1.0f);  // the ended voice is still held: a new one is made
    EXPECT_EQ(mixer.voiceCount(), 2);
    EXPECT_FALSE(mixer.playing(held));

    mixer.release(held);
    mixer.play(clip({1}), 1.0f);  // now it is free again
    EXPECT_EQ(mixer.voiceCount(), 2);
    // The second voice has not been mixed yet and is still busy, so the released one is the only
    // voice to take. The old index now reports the new clip, which is why a holder must not use an
    // index after releasing it.
    EXPECT_TRUE(mixer.playing(held));
}

TEST(VoiceMixerTest, AHeldLoopChangesVolumeAndFallsSilentWhenReleased) {
    VoiceMixer mixer(2);
    int loop = mixer.hold(clip({100, 200}), 1.0f, true);
    EXPECT_EQ(mixed(mixer, 2), (Samples{100, 200}));
    mixer.setVolume(loop, 0.25f);
    // A quarter of 100 and 200. Both buffers are one full loop long, so each begins at the clip's
    // first sample.
    EXPECT_EQ(mixed(mixer, 2), (Samples{25, 50}));
    EXPECT_TRUE(mixer.playing(loop));

    // Cuts the loop off at once; a looping voice would not end by itself.
    mixer.release(loop);
    EXPECT_FALSE(mixer.playing(loop));
    EXPECT_EQ(mixed(mixer, 2), (Samples{0, 0}));
}

}  // namespace
}  // namespace eng::testing
