// Rendering clips: length, level, clean ends and loops, pitch, envelope, echo,
// filters and determinism, each checked on the samples themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "tools/sfxsynth/parser.h"
#include "tools/sfxsynth/render.h"
#include "tools/sfxsynth/voice_render.h"

namespace eng::sfx {
namespace {

const int kPeakSample = int(std::lround(kPeakLevel * 32767));

// The one clip in `text` (a clip header is added), rendered.
Sound renderText(const std::string& text) {
    Recipe recipe = parseRecipe("[Test/Clip]\n" + text, "test.sfx");
    EXPECT_EQ(recipe.errors, std::vector<std::string>{});
    if (recipe.clips.size() != 1) return {};
    return render(recipe.clips[0]);
}

int peakOf(const Sound& sound, size_t begin = 0, size_t end = SIZE_MAX) {
    int peak = 0;
    for (size_t i = begin; i < std::min(end, sound.samples.size()); ++i)
        peak = std::max(peak, std::abs(int(sound.samples[i])));
    return peak;
}

// Upward zero crossings between two times: the frequency of a plain tone.
int upwardCrossings(const Sound& sound, double from, double to) {
    size_t begin = size_t(from * sound.rate), end = size_t(to * sound.rate);
    int crossings = 0;
    for (size_t i = begin + 1; i < end; ++i)
        if (sound.samples[i - 1] < 0 && sound.samples[i] >= 0) ++crossings;
    return crossings;
}

// Mean sample-to-sample change relative to the mean level: high for hiss, low for rumble.
double roughness(const Sound& sound) {
    double change = 0, level = 0;
    for (size_t i = 1; i < sound.samples.size(); ++i) {
        change += std::abs(sound.samples[i] - sound.samples[i - 1]);
        level += std::abs(sound.samples[i]);
    }
    return change / level;
}

TEST(SfxRender, LengthIsTheEndOfTheLastVoiceOrTheGivenLength) {
    struct Case {
        const char* recipe;
        size_t samples;
    };
    const Case cases[] = {
        {"sine at 0.1 for 0.3 freq 440\n", 8820},
        {"sine for 0.2 freq 440\nsine at 0.3 for 0.1 freq 440\n", 8820},
        {"rate 44100\nsine at 0.1 for 0.3 freq 440\n", 17640},
        {"sine notes C5,E5,G5 every 0.1 for 0.2\n", 8820},
        {"sine notes C5,-,G5+C6,- every 0.1 for 0.2\n", 8820},        // a rest at the end adds nothing
        {"noise repeat 4 every 0.04 for 0.1\n", 4851},                // 0.12 + 0.1 s
        {"sine for 0.1 freq 440 echo 0.05 0.5\n", 13230},            // 10 echoes to -60 dB
        {"length 0.5\nsine for 0.1 freq 440\n", 11025},              // padded
        {"length 0.1\nsine for 0.4 freq 440\n", 2205},               // cut
        {"length 0.2\nloop\nsine for 0.3 freq 440\n", 4410},         // wrapped
    };
    for (const Case& c : cases) EXPECT_EQ(renderText(c.recipe).samples.size(), c.samples) << c.recipe;
}

TEST(SfxRender, PeakIsMinusThreeDecibelsWhateverTheVoices) {
    const char* recipes[] = {
        "sine for 0.2 freq 440\n",
        "sine for 0.2 freq 440 vol 0.05\n",
        "square for 0.2 freq 300 duty 0.2\n",
        "saw for 0.2 freq 200->800\n",
        "triangle for 0.2 freq 440\nsine for 0.2 freq 660\nsine for 0.2 freq 880\n",
        "noise for 0.2 lp 500 poles 3\n",
    };
    for (const char* recipe : recipes) {
        Sound sound = renderText(recipe);
        EXPECT_NEAR(peakOf(sound), kPeakSample, 1) << recipe;
    }
}

TEST(SfxRender, EndsFadeToSilence) {
    // A square at full level from its first sample to its last, cut short by the length.
    Sound sound = renderText("length 0.2\nsquare for 0.4 freq 300 adsr 0 0 1 0\n");
    ASSERT_EQ(sound.samples.size(), 4410u);
    EXPECT_EQ(sound.samples.front(), 0);
    EXPECT_EQ(sound.samples.back(), 0);
    size_t fade = size_t(std::lround(kEdgeFadeSeconds * sound.rate));
    for (size_t i = 0; i < fade; ++i) {
        int limit = int(double(kPeakSample) * double(i) / double(fade)) + 1;
        EXPECT_LE(std::abs(sound.samples[i]), limit) << i;
        EXPECT_LE(std::abs(sound.samples[sound.samples.size() - 1 - i]), limit) << i;
    }
    EXPECT_GT(peakOf(sound, fade, sound.samples.size() - fade), kPeakSample * 9 / 10);
}

TEST(SfxRender, DcOffsetIsRemoved) {
    // A narrow pulse and a lopsided low thump both lean to one side before cleaning.
    Sound sound = renderText("square for 0.3 freq 100 duty 0.1\nsine for 0.05 freq 60 adsr 0.001 0.04 0 0.005\n");
    double sum = 0;
    for (int16_t sample : sound.samples) sum += sample;
    EXPECT_LT(std::abs(sum / double(sound.samples.size())), 0.0005 * 32767);
}

TEST(SfxRender, LoopSeamIsAsSmoothAsItsInside) {
    // A tone that runs past the loop's end: the overhang wraps round onto its own fade-in.
    Sound sound = renderText("length 0.3\nloop\nsine for 0.35 freq 437 adsr 0.05 0 1 0.05\n");
    ASSERT_EQ(sound.samples.size(), 6615u);
    int insideJump = 0;
    for (size_t i = 1; i < sound.samples.size(); ++i)
        insideJump = std::max(insideJump, std::abs(sound.samples[i] - sound.samples[i - 1]));
    int seamJump = std::abs(sound.samples.front() - sound.samples.back());
    EXPECT_LE(seamJump, insideJump * 1.01);
    EXPECT_GT(std::abs(sound.samples.front()), 0);  // a loop is not faded at its ends
    EXPECT_GT(peakOf(sound, 400, 700), kPeakSample * 9 / 10);  // no dip where the overhang fades in
}

TEST(SfxRender, PitchFollowsFrequencyNotesAndClimb) {
    Sound tone = renderText("sine for 1 freq A4\n");
    EXPECT_NEAR(upwardCrossings(tone, 0, 1), 440, 1);

    Sound notes = renderText("sine notes A3,A4 every 0.5 for 0.5\n");
    EXPECT_NEAR(upwardCrossings(notes, 0.05, 0.45), 88, 1);
    EXPECT_NEAR(upwardCrossings(notes, 0.55, 0.95), 176, 1);

    Sound climb = renderText("sine repeat 2 every 0.5 for 0.5 freq 300 climb 12\n");
    EXPECT_NEAR(upwardCrossings(climb, 0.55, 0.95), 2 * upwardCrossings(climb, 0.05, 0.45), 1);

    Sound glide = renderText("sine for 1 freq 200->800\n");  // exponential: 400 Hz at the middle
    EXPECT_NEAR(upwardCrossings(glide, 0.45, 0.55), 40, 1);
}

// A step of a note line sounds exactly as its notes written out as voices of their own:
// a chord's notes start together and a rest keeps its time silent.
TEST(SfxRender, NoteStepsPlayLikeTheirNotesWrittenOut) {
    Sound stepped = renderText("sine notes A4,-,A4+E5,C5 every 0.5 for 0.4 climb 1\n");
    Sound written = renderText("sine for 0.4 freq A4\n"
                               "sine at 1 for 0.4 freq B4\nsine at 1 for 0.4 freq F#5\n"
                               "sine at 1.5 for 0.4 freq D#5\n");
    ASSERT_EQ(stepped.samples.size(), written.samples.size());
    int worst = 0;
    for (size_t i = 0; i < stepped.samples.size(); ++i)
        worst = std::max(worst, std::abs(stepped.samples[i] - written.samples[i]));
    EXPECT_LE(worst, 1);
    EXPECT_LT(peakOf(stepped, size_t(0.45 * stepped.rate), size_t(0.95 * stepped.rate)), kPeakSample / 100)
        << "the rest is silent";
}

TEST(SfxRender, EnvelopeShape) {
    const Envelope envelope{0.1, 0.2, 0.5, 0.1};
    struct Case {
        double time;
        double gain;
    };
    const Case cases[] = {
        {0, 0},       {0.05, 0.5},  // attack rises from silence
        {0.1, 1},     {0.2, 0.625}, // decay curves down to the sustain level
        {0.3, 0.5},   {0.6, 0.5},   // sustain
        {0.75, 0.25}, {0.8, 0},     // release ends at the duration
    };
    for (const Case& c : cases) EXPECT_NEAR(envelopeGain(envelope, c.time, 0.8), c.gain, 1e-9) << c.time;
}

TEST(SfxRender, EchoRepeatsQuieter) {
    Sound sound = renderText("sine for 0.02 freq 1000 adsr 0.001 0 1 0.001 echo 0.1 0.5\n");
    size_t blip = size_t(0.02 * sound.rate), delay = size_t(0.1 * sound.rate);
    double first = peakOf(sound, 0, blip);
    double echo = peakOf(sound, delay, delay + blip);
    EXPECT_NEAR(echo / first, 0.5, 0.02);
    EXPECT_LT(peakOf(sound, blip, delay), first / 100);  // silence between them
}

TEST(SfxRender, FiltersShapeNoise) {
    double plain = roughness(renderText("noise for 0.5\n"));
    double lowPassed = roughness(renderText("noise for 0.5 lp 200\n"));
    double steeper = roughness(renderText("noise for 0.5 lp 200 poles 3\n"));
    double highPassed = roughness(renderText("noise for 0.5 hp 6000\n"));
    EXPECT_LT(lowPassed, plain / 3);
    EXPECT_LT(steeper, lowPassed);
    EXPECT_GT(highPassed, plain);
}

TEST(SfxRender, SameRecipeSameSamplesAndTheSeedMatters) {
    const std::string recipe = "noise repeat 5 every 0.03 for 0.05 jitter 0.01 3 0.5 lp 3000\n"
                               "sine repeat 5 every 0.04 for 0.05 freq 2000 jitter 0.01 3 0.5\n";
    Sound first = renderText("seed 4\n" + recipe);
    Sound second = renderText("seed 4\n" + recipe);
    Sound otherSeed = renderText("seed 5\n" + recipe);
    ASSERT_FALSE(first.samples.empty());
    EXPECT_EQ(first.samples, second.samples);
    EXPECT_NE(first.samples, otherSeed.samples);
}

}  // namespace
}  // namespace eng::sfx
