// AdSettings: reading Settings/ads and the "key=value,..." run-time overrides.
#include "game/ads/ad_settings.h"

#include <charconv>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/resources/resource_store.h"
#include "game/ads/local_ad_network.h"
#include "game/ads/local_analytics.h"

namespace game {

namespace {

constexpr const char* kSettingsPath = "Settings/ads";

std::optional<AdOutcome> outcomeFromName(std::string_view name) {
    if (name == "watched") return AdOutcome::Watched;
    if (name == "closed") return AdOutcome::Closed;
    if (name == "fail") return AdOutcome::LoadFails;
    return std::nullopt;
}

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
void readField(const nlohmann::json& json, const char* key, T& out) {
    if (!json.contains(key)) return;
    try {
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
    auto number = parseNumber(value);
    if (!number || *number < 0) return false;
    if (key == "fill" && *number <= 1) settings.fillRate = *number;
    else if (key == "latency") settings.latencySeconds = *number;
    else if (key == "video") settings.videoSeconds = *number;
    else if (key == "seed") settings.seed = static_cast<uint64_t>(*number);
    else return false;
    return true;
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
    std::string outcome;
    readField(json, "outcome", outcome);
    if (!outcome.empty()) {
        if (auto parsed = outcomeFromName(outcome)) settings.outcome = *parsed;
        else eng::log::warning("Settings/ads.json: unknown outcome \"" + outcome + "\" (watched, closed, fail)");
    }
    return settings;
}

void applyAdFlags(AdSettings& settings, std::string_view flags) {
    while (!flags.empty()) {
        size_t comma = flags.find(',');
        std::string_view pair = flags.substr(0, comma);
        flags = comma == std::string_view::npos ? std::string_view() : flags.substr(comma + 1);
        if (pair.empty()) continue;
        size_t equals = pair.find('=');
        bool applied = equals != std::string_view::npos &&
                       applyValue(settings, pair.substr(0, equals), pair.substr(equals + 1));
        if (!applied) eng::log::warning("--ads: \"" + std::string(pair) + "\" is not a valid setting; skipped");
    }
}

void applyAdFlags(std::string_view flags) {
    AdSettings& settings = LocalAdNetwork::instance().settings();
    applyAdFlags(settings, flags);
    LocalAnalytics::instance().setDependencyCheck(settings.analyticsCheckFails, settings.analyticsCheckSeconds);
}

}  // namespace game
