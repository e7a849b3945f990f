// The game's committed sound clips: each one the game names exists, is clean
// (level, length, no DC offset, no click at its ends or loop seam) and is what
// its recipe renders, so a changed recipe cannot ship without its files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/sfxsynth/parser.h"
#include "tools/sfxsynth/render.h"
#include "tools/sfxsynth/wav.h"

namespace eng::sfx {
namespace {

// Compares the committed WAV files with the recipe they are rendered from. One table of names and
// length limits drives both tests: the first matches its names against the parsed recipe, the
// second runs once per entry. That run decodes the WAV, measures its samples, then looks up the
// clip of the same name, renders it and compares the two sample by sample. The recipe path is
// built from the assets directory, and the parsed recipe is shared by both tests.
const std::string kRecipe = std::string(ASSETS_DIR) + "/../tools/sfxsynth/recipes/clips.sfx";

struct ClipCase {
    const char* name;
    double shortest;  // seconds
    double longest;
};

// GoogleTest finds this by the argument's namespace, so it has to stay in the same one as
// ClipCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.name; }

// Each name serves twice, as the WAV path below ASSETS_DIR without its extension and as the clip
// name in the recipe, so the spelling must match both exactly. The limits are inclusive.
const ClipCase kClips[] = {
    {"AudioAsstes/ChooseError", 0.2, 1.0},         {"AudioAsstes/Chooseright", 0.3, 1.6},
    {"AudioAsstes/CatchTheToy", 0.1, 1.0},         {"AudioAsstes/ButtonClick", 0.03, 0.3},
    {"AudioAsstes/ThingsDrop", 0.1, 1.2},          {"AudioAsstes/AppearTheTicket", 0.2, 1.2},
    {"AudioAsstes/BoxToHand", 0.1, 1.2},           {"AudioAsstes/CatchFish", 0.1, 1.2},
    {"AudioAsstes/Click", 0.02, 0.15},             {"AudioAsstes/Ding", 0.3, 1.6},
    {"AudioAsstes/FishWasCatching", 0.3, 1.6},     {"AudioAsstes/ItemFlying", 0.1, 1.2},
    {"AudioAsstes/ItemInBox", 0.05, 0.8},          {"AudioAsstes/OnComplete", 0.5, 1.6},
    {"AudioAsstes/RoleTheEgg", 0.2, 1.2},          {"AudioAsstes/GetKard", 0.5, 1.6},
    {"AudioAsstes/ScanCode", 0.05, 0.6},           {"AudioAsstes/TakeMoney", 0.1, 1.2},
    {"AudioAsstes/ShovelThings", 0.1, 1.2},        {"AudioAsstes/ThingsDrop1", 0.1, 1.2},
    {"AudioAsstes/ThingsDrop2", 0.1, 1.2},         {"AudioAsstes/ThingsDrop3", 0.1, 1.2},
    {"AudioAsstes/SmashTheEgg", 0.1, 1.0},         {"AudioAsstes/Walking", 0.2, 1.0},
    {"AudioAsstes/ParticalSoundEffect", 0.2, 1.2}, {"AudioAsstes/OpenTheDoor", 0.3, 1.6},
    {"AudioAsstes/CloseTheDoor", 0.3, 1.6},        {"AudioAsstes/KardShow", 0.2, 1.2},
    {"AudioAsstes/ItemInBag", 0.1, 1.0},           {"AudioAsstes/Paper", 0.1, 0.8},
    {"AudioAsstes/RockRf", 0.2, 1.2},              {"Audio/Footsteps", 1.8, 2.2},
    {"Audio/Logo0", 0.2, 1.2},                     {"Audio/Logo1", 0.2, 1.2},
    {"Audio/Logo2", 0.2, 1.2},                     {"Audio/Logo3", 0.3, 1.6},
    {"Audio/Logo4", 0.2, 1.2},                     {"Audio/Music", 15, 30},
};

// The recipe file, parsed once for every case.
const Recipe& recipe() {
    // A local static is built on the first call and lives until the program ends, so pointers into
    // its clips stay valid between tests.
    static const Recipe parsed = loadRecipe(kRecipe);
    return parsed;
}

// Returns null when no clip has the name, which also happens when the parser dropped the clip for
// a fault.
const Clip* recipeClip(const std::string& name) {
    for (const Clip& clip : recipe().clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

// On failure the result is empty and `error` says why: "missing" when the file cannot be opened,
// otherwise whatever decodeWav reports.
std::optional<Sound> committedClip(const std::string& name, std::string& error) {
    std::ifstream file(std::string(ASSETS_DIR) + "/" + name + ".wav", std::ios::binary);
    if (!file) {
        error = "missing";
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return decodeWav(bytes.str(), error);
}

TEST(SfxClips, RecipeFileHoldsExactlyTheGamesClips) {
    EXPECT_EQ(recipe().errors, std::vector<std::string>{});
    std::vector<std::string> expected, found;
    for (const ClipCase& c : kClips) expected.push_back(c.name);
    for (const Clip& clip : recipe().clips) found.push_back(clip.name);
    // Sorting makes the order in the recipe file irrelevant, while a missing, extra or repeated
    // name still shows as a difference.
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
}

class SfxClipFile : public ::testing::TestWithParam<ClipCase> {};

TEST_P(SfxClipFile, IsCleanAndMatchesItsRecipe) {
    const ClipCase& c = GetParam();
    std::string error;
    std::optional<Sound> sound = committedClip(c.name, error);
    // Stops the case here, because everything below reads through `sound`.
    ASSERT_TRUE(sound.has_value()) << c.name << ": " << error;
    const std::vector<int16_t>& s = sound->samples;
    EXPECT_TRUE(sound->rate == 22050 || sound->rate == 44100) << sound->rate;
    EXPECT_GE(sound->seconds(), c.shortest);
    EXPECT_LE(sound->seconds(), c.longest);

    int peak = 0;
    double sum = 0;
    // Widening to int first lets -32768 have an absolute value, which int16_t cannot hold. The
    // comma keeps the sum inside the same loop.
    for (int16_t sample : s) peak = std::max(peak, std::abs(int(sample))), sum += sample;
    EXPECT_NEAR(peak, kPeakLevel * 32767, 2) << "peak should be -3 dBFS, well clear of clipping";
    // The limit is about 16 steps of the 16-bit range.
    EXPECT_LT(std::abs(sum / double(s.size())), 0.0005 * 32767) << "DC offset";

    const Clip* clip = recipeClip(c.name);
    ASSERT_NE(clip, nullptr) << c.name << " has no recipe";
    if (clip->loop) {
        // The seam may jump no further than the largest step between neighbours inside the clip.
        // If that step is 900, a last sample of 400 followed by a first of -300 jumps 700 and
        // passes.
        int insideJump = 0;
        for (size_t i = 1; i < s.size(); ++i) insideJump = std::max(insideJump, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.front() - s.back()), insideJump) << "click at the loop seam";
    } else {
        // A one-shot starts from and returns to silence, so both end samples must be exactly 0.
        EXPECT_EQ(s.front(), 0);
        EXPECT_EQ(s.back(), 0);
    }

    // Within a step or two of rounding, so other compilers' floating point still match.
    Sound rendered = render(*clip);
    // Equal sizes are required before the loop below indexes both arrays with one counter.
    ASSERT_EQ(rendered.samples.size(), s.size()) << "regenerate the clips from " << kRecipe;
    int worst = 0;
    for (size_t i = 0; i < s.size(); ++i) worst = std::max(worst, std::abs(rendered.samples[i] - s[i]));
    EXPECT_LE(worst, 2) << "regenerate the clips from " << kRecipe;
}

// GoogleTest allows only letters, digits and underscores in these names, so "Audio/Logo0" becomes
// "Audio_Logo0". Two entries must not end up with the same name.
std::string caseName(const ::testing::TestParamInfo<ClipCase>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(SfxGameClips, SfxClipFile, ::testing::ValuesIn(kClips), caseName);

}  // namespace
}  // namespace eng::sfx
