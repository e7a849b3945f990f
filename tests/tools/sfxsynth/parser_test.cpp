// Sound recipes: what a recipe reads as, note names, and the message for each kind of fault.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/sfxsynth/notes.h"
#include "tools/sfxsynth/parser.h"

namespace eng::sfx {
namespace {

// Feeds short recipe texts to the parser and checks the clips, voices and error messages that come
// back. Tests of many similar inputs loop over a local table and print the failing entry. Valid
// texts must leave the error list empty before their clips are indexed. Faulty ones are checked
// for the reported file and line as well as for the clips that survive, so the exact line layout
// of each text matters.
std::vector<std::string> clipNames(const Recipe& recipe) {
    std::vector<std::string> names;
    for (const Clip& clip : recipe.clips) names.push_back(clip.name);
    return names;
}

TEST(SfxParser, ReadsClipSettingsAndVoices) {
    Recipe recipe = parseRecipe(R"(# a comment line
[AudioAsstes/Chime]   # trailing comment
rate 44100
seed 9
length 0.8
loop
square at 0.1 for 0.3 freq C5 -> G5 duty 0.25 adsr 0.01 0.1 0.5 0.05 vol 0.5 lp 4000 hp 100->300 poles 2
sine notes C5,E5,G5 every 0.1 for 0.2 climb -1 jitter 0.01 2 0.5 vib 6 0.3 echo 0.12 0.4
noise repeat 3 for 0.05
)",
                                "chime.sfx");
    // Checked first, so that a parse fault shows its message instead of a puzzling clip count.
    ASSERT_EQ(recipe.errors, std::vector<std::string>{});
    ASSERT_EQ(recipe.clips.size(), 1u);
    const Clip& clip = recipe.clips[0];
    EXPECT_EQ(clip.name, "AudioAsstes/Chime");
    EXPECT_EQ(clip.rate, 44100);
    EXPECT_EQ(clip.seed, 9u);
    // The fallback of 0 turns a missing length into an ordinary mismatch.
    EXPECT_DOUBLE_EQ(clip.length.value_or(0), 0.8);
    EXPECT_TRUE(clip.loop);
    ASSERT_EQ(clip.voices.size(), 3u);

    const Voice& square = clip.voices[0];
    EXPECT_EQ(square.line, 7);
    EXPECT_EQ(square.waveform, Waveform::Square);
    EXPECT_DOUBLE_EQ(square.start, 0.1);
    EXPECT_DOUBLE_EQ(square.duration, 0.3);
    // Note names are stored as hertz: C5 is 3 semitones above A4, so 440 * 2^(3/12) = 523.25, and
    // G5 is 10 above, 783.99.
    EXPECT_NEAR(square.frequency.from, 523.25, 0.01);
    EXPECT_NEAR(square.frequency.to, 783.99, 0.01);
    EXPECT_DOUBLE_EQ(square.duty, 0.25);
    EXPECT_DOUBLE_EQ(square.envelope.sustain, 0.5);
    EXPECT_DOUBLE_EQ(square.envelope.release, 0.05);
    EXPECT_DOUBLE_EQ(square.volume, 0.5);
    EXPECT_DOUBLE_EQ(square.lowPass->from, 4000);
    EXPECT_DOUBLE_EQ(square.highPass->to, 300);
    EXPECT_EQ(square.poles, 2);

    const Voice& notes = clip.voices[1];
    ASSERT_EQ(notes.notes.size(), 3u);
    // Each step is a list of frequencies, so a single note is a list of one.
    EXPECT_EQ(notes.notes[2].size(), 1u);
    EXPECT_NEAR(notes.notes[2][0], 783.99, 0.01);
    EXPECT_DOUBLE_EQ(notes.every.value_or(0), 0.1);
    EXPECT_DOUBLE_EQ(notes.climb, -1);
    // The values after a key are read by position: in `jitter 0.01 2 0.5` the semitones come
    // second, as do the depth in `vib 6 0.3` and the gain in `echo 0.12 0.4`.
    EXPECT_DOUBLE_EQ(notes.jitter.semitones, 2);
    EXPECT_DOUBLE_EQ(notes.vibrato.depth.from, 0.3);
    EXPECT_DOUBLE_EQ(notes.echo->gain, 0.4);

    EXPECT_EQ(clip.voices[2].repeat, 3);
    // An `every` that is not given stays unset rather than 0. copiesOf then spaces the copies by
    // the voice's duration, here 0.05 s.
    EXPECT_FALSE(clip.voices[2].every.has_value());
}

// Commas separate steps, `+` joins the notes of a chord and a lone `-` is a rest, kept as an empty
// step so that later steps hold their place. A bare number is taken as hertz: "A3+A4,220+A5" gives
// {220, 440} and {220, 880}.
TEST(SfxParser, NoteStepsHoldNotesChordsAndRests) {
    struct Case {
        const char* notes;
        std::vector<std::vector<double>> steps;
    };
    const Case cases[] = {
        {"A4", {{440}}},
        {"A4,-,A5", {{440}, {}, {880}}},
        {"A3+A4,220+A5", {{220, 440}, {220, 880}}},
        {"-,-,A4", {{}, {}, {440}}},
    };
    for (const Case& c : cases) {
        Recipe recipe = parseRecipe(std::string("[A/B]\nsine for 0.1 notes ") + c.notes + "\n", "r.sfx");
        ASSERT_EQ(recipe.errors, std::vector<std::string>{}) << c.notes;
        // at() throws if the clip or voice is absent, which GoogleTest reports as a failure, where
        // plain indexing would be undefined.
        const auto& steps = recipe.clips.at(0).voices.at(0).notes;
        ASSERT_EQ(steps.size(), c.steps.size()) << c.notes;
        for (size_t i = 0; i < steps.size(); ++i) {
            ASSERT_EQ(steps[i].size(), c.steps[i].size()) << c.notes << " step " << i;
            for (size_t j = 0; j < steps[i].size(); ++j) EXPECT_NEAR(steps[i][j], c.steps[i][j], 0.01) << c.notes;
        }
    }
}

TEST(SfxParser, DefaultsSuitAShortOneShot) {
    Recipe recipe = parseRecipe("[Audio/Plain]\nsine for 0.2 freq 440\n", "plain.sfx");
    ASSERT_EQ(recipe.clips.size(), 1u);
    const Clip& clip = recipe.clips[0];
    // These are the values a recipe gets by leaving the settings out, so a changed default alters
    // clips whose recipe text did not change.
    EXPECT_EQ(clip.rate, 22050);
    EXPECT_FALSE(clip.length.has_value());
    EXPECT_FALSE(clip.loop);
    EXPECT_GT(clip.voices[0].envelope.attack, 0);   // a soft start, no click
    EXPECT_GT(clip.voices[0].envelope.release, 0);  // a soft end
}

// The accepted names are a capital letter from A to G, an optional # or b, and one octave digit.
// C4 lies 9 semitones below A4, so 440 * 2^(-9/12) = 261.626; a lower-case letter, a missing
// octave and octave 10 are refused.
TEST(SfxParser, NoteNames) {
    struct Case {
        const char* name;
        double hertz;  // 0: not a note
    };
    const Case cases[] = {
        {"A4", 440},      {"C4", 261.626}, {"F#4", 369.994}, {"Bb3", 233.082}, {"C0", 16.352}, {"B9", 15804.27},
        {"H4", 0},        {"C", 0},        {"C#", 0},        {"c4", 0},        {"C10", 0},     {"A-1", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        std::optional<double> hertz = noteFrequency(c.name);
        if (c.hertz == 0) EXPECT_FALSE(hertz.has_value()) << c.name;
        else EXPECT_NEAR(hertz.value_or(0), c.hertz, 0.01) << c.name;
    }
}

// A faulty line inside a clip is reported with its file and line, and only that clip is dropped.
TEST(SfxParser, FaultyLineNamesFileAndLineAndKeepsTheOtherClips) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Each message is a fragment to look for, not the whole text. The pitch limit covers chord
    // notes and climbed copies too: `repeat 3 climb 12 freq 4000` reaches 4000, 8000 and then
    // 16000 Hz, beyond half of the 22050 rate, although its written pitch is fine.
    const Case cases[] = {
        {"sine for 0.2 fro 440", "unknown key 'fro'"},
        {"sine for abc freq 440", "'abc' is not a number (for 'for')"},
        {"sine for -1 freq 440", "'for' must be above 0"},
        {"sine freq 440", "a voice needs 'for'"},
        {"sine for 0.2", "a pitched voice needs 'freq' or 'notes'"},
        {"noise for 0.2 freq 440", "noise has no pitch"},
        {"sine for 0.2 freq 440 adsr 0.1 0.2", "'adsr' needs 4 values"},
        {"sine for 0.2 freq 440 adsr 0.1 0.2 vol 1", "'adsr' needs 4 values before 'vol'"},
        {"sine for 0.2 freq Q5", "'Q5' is neither a note"},
        {"sine for 0.2 freq 440->", "needs a value on both sides of '->'"},
        {"sine for 0.2 notes C5,,E5", "has an empty note"},
        {"sine for 0.2 notes C5+,E5", "has an empty note"},
        {"sine for 0.2 notes C5,-+E5", "'-' is not a number (for 'notes')"},
        {"sine for 0.2 notes C5,E5+Q5", "'Q5' is neither a note"},
        {"sine for 0.2 notes C5,-,C5+B9", "is too high for rate 22050"},
        {"sine for 0.2 freq 440 notes C5", "'freq' or 'notes', not both"},
        {"sine for 0.2 notes C5 repeat 2", "'notes' or 'repeat', not both"},
        {"sine for 0.2 freq 440 duty 0.3", "'duty' is for square voices only"},
        {"square for 0.2 freq 440 duty 1", "'duty' must be between 0 and 1"},
        {"sine for 0.2 freq 440 for 0.3", "'for' is given twice"},
        {"sine for 0.2 freq 440 echo 0.1 1", "'echo' must be from 0 to below 1"},
        {"sine for 0.2 freq 440 poles 5", "'poles' needs a whole number up to 4"},
        {"sine for 0.2 freq 12000", "frequency 12000 Hz is too high for rate 22050"},
        {"sine for 0.2 repeat 3 climb 12 freq 4000", "is too high for rate 22050"},
        {"rate 48000", "'rate' must be 22050 or 44100"},
        {"seed -3", "'seed' needs a whole number"},
        {"loop 2", "'loop' takes 0 values"},
        {"wobble 3", "unknown line 'wobble'"},
    };
    for (const Case& c : cases) {
        std::string text = std::string("[Good/First]\nsine for 0.1 freq 440\n[Bad/Clip]\n") + c.line +
                           "\nsine for 0.1 freq 440\n[Good/Second]\nsine for 0.1 freq 440\n";
        Recipe recipe = parseRecipe(text, "fixture.sfx");
        // Exactly one error, so a fault must not set off further messages for the same clip.
        ASSERT_EQ(recipe.errors.size(), 1u) << c.line;
        EXPECT_TRUE(recipe.errors[0].starts_with("fixture.sfx:4: ")) << recipe.errors[0];
        EXPECT_NE(recipe.errors[0].find(c.message), std::string::npos) << recipe.errors[0];
        // The extra parentheses stop the preprocessor from splitting the braced list at its comma.
        EXPECT_EQ(clipNames(recipe), (std::vector<std::string>{"Good/First", "Good/Second"})) << c.line;
    }
}

TEST(SfxParser, FaultsOfAWholeClip) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"sine for 0.1 freq 440\n", "r.sfx:1: 'sine' comes before the first clip header"},
        {"[A/B]\nsine for 0.1 freq 440\n[A/B]\nsine for 0.1 freq 440\n", "r.sfx:3: clip 'A/B' is defined twice"},
        {"\n[A/Empty]\n# nothing here\n", "r.sfx:2: clip 'A/Empty' has no voices"},
        {"[A/Loop]\nloop\nsine for 0.1 freq 440\n", "r.sfx:1: 'loop' needs a 'length'"},
        {"[../Escape]\nsine for 0.1 freq 440\n", "r.sfx:1: clip name '../Escape' may hold only"},
        {"[A/Open\nsine for 0.1 freq 440\n", "r.sfx:1: a clip header is [Folder/Name]"},
    };
    for (const Case& c : cases) {
        Recipe recipe = parseRecipe(c.text, "r.sfx");
        // Only the first error is compared, so a text may cause more after it. The list must not
        // be empty before it is indexed.
        ASSERT_FALSE(recipe.errors.empty()) << c.text;
        EXPECT_TRUE(recipe.errors[0].starts_with(c.error)) << recipe.errors[0];
    }
}

TEST(SfxParser, EveryFaultyLineIsReported) {
    Recipe recipe = parseRecipe("[A/B]\nsine for x freq 440\nsine for 0.1 freq 440\nsaw fro 1\n", "r.sfx");
    ASSERT_EQ(recipe.errors.size(), 2u);
    EXPECT_TRUE(recipe.errors[0].starts_with("r.sfx:2: "));
    EXPECT_TRUE(recipe.errors[1].starts_with("r.sfx:4: "));
    EXPECT_TRUE(recipe.clips.empty());
}

// A file that cannot be opened comes back as an error in the recipe, without a line number, since
// no line was read.
TEST(SfxParser, UnreadableFileIsOneError) {
    Recipe recipe = loadRecipe("/nonexistent/dir/missing.sfx");
    EXPECT_TRUE(recipe.clips.empty());
    EXPECT_EQ(recipe.errors, std::vector<std::string>{"/nonexistent/dir/missing.sfx: cannot be read"});
}

}  // namespace
}  // namespace eng::sfx
