// Language detection and the install id.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/platform_facts.h"
#include "engine/prefs/prefs.h"

namespace eng::platform {
namespace {

// Checks that both separators, "_" and "-", are understood and that the script or the region picks
// the kind of Chinese.
TEST(PlatformFactsTest, LocalesMapToLanguages) {
    struct Case {
        const char* locale;
        Language expected;
    };
    // Plain "zh" counts as simplified, TW and HK mean traditional without a script being named,
    // and an empty locale falls to Other like an unsupported language.
    const Case cases[] = {
        {"zh_CN", Language::ChineseSimplified},  {"zh-Hans-SG", Language::ChineseSimplified},
        {"zh", Language::ChineseSimplified},     {"zh-TW", Language::ChineseTraditional},
        {"zh_HK", Language::ChineseTraditional}, {"zh-Hant", Language::ChineseTraditional},
        {"en-GB", Language::English},            {"de_DE", Language::Other},
        {"", Language::Other},
    };
    for (const Case& c : cases) EXPECT_EQ(languageFromLocale(c.locale), c.expected) << c.locale;
    EXPECT_TRUE(isChinese(Language::ChineseTraditional));
    EXPECT_FALSE(isChinese(Language::English));
}

// The id is 32 hex digits, made of four stored parts of 8 digits each. It belongs to the
// preferences file that is open, so switching files switches the id.
TEST(PlatformFactsTest, InstallIdIsRandomHexKeptInThePreferences) {
    auto folder = std::filesystem::temp_directory_path() / ("install-id-" + std::to_string(::getpid()));
    // A run that ended early under the same process id may have left its files, and an old id in
    // them would be read back.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Prefs::shared().open((folder / "prefs.db").string());
    std::string first = installId();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(installId(), first);
    Prefs::shared().open((folder / "prefs.db").string());  // reopened: still the same id
    EXPECT_EQ(installId(), first);
    Prefs::shared().open((folder / "other.db").string());  // another install: another id
    EXPECT_NE(installId(), first);
    // The shared store outlives the test, so it lets go of the file before the folder is deleted.
    Prefs::shared().close();
    std::filesystem::remove_all(folder);
}

// Starts from a file that holds only parts 0 and 2, as if the writing had stopped midway.
TEST(PlatformFactsTest, InstallIdCutShortIsCompletedKeepingItsParts) {
    auto folder = std::filesystem::temp_directory_path() / ("install-id-part-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Prefs::shared().open((folder / "prefs.db").string());
    Prefs::shared().setInt("installId.0", 0x11111111);
    Prefs::shared().setInt("installId.2", 0x33333333);
    std::string id = installId();
    // Part 0 fills digits 0 to 7 and part 2 starts at 2 * 8 = 16, so the two stored values show up
    // unchanged.
    EXPECT_EQ(id.substr(0, 8), "11111111");
    EXPECT_EQ(id.substr(16, 8), "33333333");
    // The missing parts 1 and 3 were written back too; otherwise the reopened store would give
    // another id.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Prefs::shared().hasKey("installId." + std::to_string(i))) << i;
    Prefs::shared().open((folder / "prefs.db").string());
    EXPECT_EQ(installId(), id);
    Prefs::shared().close();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace eng::platform
