// Test fixture for the preference store: a fresh temporary folder per test and the warnings and errors logged meanwhile.
#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/prefs/prefs.h"

namespace eng::prefs_test {

namespace fs = std::filesystem;

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Enough values, with long keys, that the database spans several pages.
inline PrefsValues sampleValues() {
    PrefsValues values{{"isHaveStickers0", 1}, {"lowest", INT_MIN}, {"highest", INT_MAX}, {"zero", 0}};
    for (int i = 0; i < 40; ++i) values["item-" + std::to_string(i) + "-" + std::string(120, 'x')] = i * 37 - 500;
    return values;
}

inline void store(Prefs& prefs, const PrefsValues& values) {
    for (const auto& [key, value] : values) prefs.setInt(key, value);
}

// Every key of `expected` holds its value (a sentinel fallback shows a missing key).
inline void expectHolds(Prefs& prefs, const PrefsValues& expected) {
    for (const auto& [key, value] : expected) {
        EXPECT_TRUE(prefs.hasKey(key)) << key;
        EXPECT_EQ(prefs.getInt(key, value == 12345 ? 54321 : 12345), value) << key;
    }
}

class PrefsFixture : public ::testing::Test {
protected:
    PrefsFixture() {
        std::random_device random;
        do folder = fs::temp_directory_path() / ("eng-prefs-test-" + std::to_string(random()));
        while (!fs::create_directory(folder));
    }
    ~PrefsFixture() override {
        std::error_code ignored;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder, ignored);
    }

    fs::path dbPath() const { return folder / "prefs.db"; }
    fs::path backupPath() const { return Prefs::backupPathFor(dbPath()); }
    // Number of reports that name `text`.
    int reportsNaming(const std::string& text) const {
        int count = 0;
        for (const auto& report : reports) count += report.find(text) != std::string::npos;
        return count;
    }

    fs::path folder;
    std::vector<std::string> reports;  // warnings and errors, in order
    log::ScopedListener listener{[this](log::Level level, std::string_view text) {
        if (level != log::Level::Message) reports.emplace_back(text);
    }};
};

}  // namespace eng::prefs_test
