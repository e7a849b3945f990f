// AdSettings: reading Settings/ads and the "key=value,..." run-time overrides.
#include "game/ads/ad_settings.h"

#include <cstdint>
#include <type_traits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/resources/resource_store.h"
#include "game/ads/local_ad_network.h"
#include "game/ads/local_analytics.h"

namespace game {

namespace {

// Builds the ad settings in layers: struct defaults first, then the JSON resource, then optional
// "key=value" overrides. Each field and each pair is handled separately, so one bad entry is
// logged and the rest still apply. The one-argument applyAdFlags works on the settings object held
// by the process-wide ad network, then hands the analytics values on.
constexpr const char* kSettingsPath = "Settings/ads";

// Both the JSON file and the override text use these names, matched exactly, so "Watched" is
// unknown. The empty result lets callers keep the outcome they already have.
std::optional<AdOutcome> outcomeFromName(std::string_view name) {
    if (name == "watched") return AdOutcome::Watched;
    if (name == "closed") return AdOutcome::Closed;
    if (name == "fail") return AdOutcome::LoadFails;
    if (name == "showfail") return AdOutcome::ShowFails;
    return std::nullopt;
}

// The ranges of the numeric overrides: a share, and game seconds up to an hour.
constexpr eng::NumberRange<double> kShareRange{0.0, 1.0};
constexpr eng::NumberRange<double> kSecondsRange{0.0, 3600.0};
constexpr eng::NumberRange<uint64_t> kSeedRange{0, UINT64_MAX};

// An absent key is silent, while a value of the wrong kind is logged; either way `out` keeps its
// earlier value.
template <class T>
void readField(const nlohmann::json& json, const char* key, T& out) {
    if (!json.contains(key)) return;
    // A fractional or negative number for a whole-number field would be cast out of range.
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        // The parser stores 7 as unsigned, -7 as signed and 7.5 as floating point, so only the
        // first suits the unsigned seed. Flags skip this test because bool counts as an integral
        // type but JSON true is not a number.
        const nlohmann::json& value = json.at(key);
        if (!value.is_number_integer() || (std::is_unsigned_v<T> && !value.is_number_unsigned())) {
            eng::log::warning(std::string("Settings/ads.json: \"") + key + "\" is not a whole number; the default stays");
            return;
        }
    }
    try {
        // get throws before the assignment happens, so a mismatch cannot leave `out` half changed.
        out = json.at(key).get<T>();
    } catch (const nlohmann::json::exception&) {
        eng::log::warning(std::string("Settings/ads.json: \"") + key + "\" has the wrong type; the default stays");
    }
}

// Sets one overridable value by key; false when the key or the value is bad.
bool applyValue(AdSettings& settings, std::string_view key, std::string_view value) {
    if (key == "outcome") {
        auto outcome = outcomeFromName(value);
        if (outcome) settings.outcome = *outcome;
        return outcome.has_value();
    }
    if (key == "analytics") {
        settings.analyticsCheckFails = value == "fail";
        return value == "ok" || value == "fail";
    }
    if (key == "seed") {
        auto seed = eng::parseNumber(value, kSeedRange);
        if (seed) settings.seed = *seed;
        return seed.has_value();
    }
    // The remaining keys all set doubles, so one pointer picks the field and the parsing below is
    // shared.
    double* target = key == "fill"      ? &settings.fillRate
                     : key == "latency" ? &settings.latencySeconds
                     : key == "video"   ? &settings.videoSeconds
                                        : nullptr;
    if (!target) return false;
    // The range follows the key: 2 is outside the share range for "fill" but within the seconds
    // range for "latency".
    auto number = eng::parseNumber(value, key == "fill" ? kShareRange : kSecondsRange);
    if (number) *target = *number;
    return number.has_value();
}

}  // namespace

AdSettings loadAdSettings() {
    AdSettings settings;
    auto file = eng::ResourceStore::instance().json(kSettingsPath);
    if (!file || !file->value.is_object()) {
        eng::log::warning("Settings/ads.json is missing or not an object; ad defaults are used");
        return settings;
    }
    const nlohmann::json& json = file->value;
    readField(json, "fillRate", settings.fillRate);
    readField(json, "latencySeconds", settings.latencySeconds);
    readField(json, "videoSeconds", settings.videoSeconds);
    readField(json, "seed", settings.seed);
    readField(json, "analyticsCheckFails", settings.analyticsCheckFails);
    readField(json, "analyticsCheckSeconds", settings.analyticsCheckSeconds);
    readField(json, "testDeviceId", settings.testDeviceId);
    readField(json, "keyword", settings.keyword);
    readField(json, "bannerUnitId", settings.bannerUnitId);
    readField(json, "interstitialUnitId", settings.interstitialUnitId);
    readField(json, "rewardedUnitId", settings.rewardedUnitId);
    // The outcome is read as text and translated afterwards. A value of the wrong type leaves the
    // text empty, so readField's warning is the only one.
    std::string outcome;
    readField(json, "outcome", outcome);
    if (!outcome.empty()) {
        if (auto parsed = outcomeFromName(outcome)) settings.outcome = *parsed;
        else eng::log::warning("Settings/ads.json: unknown outcome \"" + outcome + "\" (watched, closed, fail, showfail)");
    }
    return settings;
}

void applyAdFlags(AdSettings& settings, std::string_view flags) {
    while (!flags.empty()) {
        size_t comma = flags.find(',');
        // With "fill=0.5,,seed=7" the first pass takes "fill=0.5" and leaves ",seed=7"; the second
        // finds an empty pair and skips it; the third takes "seed=7". Without a comma, substr
        // takes everything that is left.
        std::string_view pair = flags.substr(0, comma);
        flags = comma == std::string_view::npos ? std::string_view() : flags.substr(comma + 1);
        if (pair.empty()) continue;
        size_t equals = pair.find('=');
        // The npos test must come first: equals + 1 would wrap to 0 and pass the whole pair as its
        // own value.
        bool applied = equals != std::string_view::npos &&
                       applyValue(settings, pair.substr(0, equals), pair.substr(equals + 1));
        if (!applied)
            eng::log::warning("--ads: \"" + std::string(pair) +
                              "\" is not a valid setting (fill 0..1, latency and video seconds 0..3600, seed a whole "
                              "number, outcome watched|closed|fail|showfail, analytics ok|fail); skipped");
    }
}

void applyAdFlags(std::string_view flags) {
    // This is a reference to the live settings, so the network's later reads of latency, outcome
    // and video length see the overrides.
    AdSettings& settings = LocalAdNetwork::instance().settings();
    applyAdFlags(settings, flags);
    // Runs after parsing, and even when no analytics pair was given, so the values from the file
    // reach the analytics layer too. The check's duration has no override key.
    LocalAnalytics::instance().setDependencyCheck(settings.analyticsCheckFails, settings.analyticsCheckSeconds);
}

}  // namespace game
