// LocalAnalytics: the SQLite event queue, the dependency check and the event stream.
#include "game/ads/local_analytics.h"

#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/platform/platform_facts.h"
#include "engine/prefs/sqlite_statement.h"
#include "engine/scene/world.h"
#include "game/ads/local_ad_network.h"

namespace game {

namespace {

// Keeps analytics events in an SQLite table and mirrors them into the current world's event
// stream. With collection on, logEvent stores a row stamped with the current user id, then records
// the event. Parameters pass through JSON text on the way in and are rebuilt by queuedEvents on
// the way out. The dependency check waits on a worker made at first need and hands its result back
// through the executor.
constexpr const char* kDatabaseName = "analytics.db";

nlohmann::json valueToJson(const AnalyticsParameter::Value& value) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

// Stored as JSON text with the value's kind, so an int stays an int and a long a long.
nlohmann::json parametersToJson(const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::json out = nlohmann::json::array();
    // The kind is the variant's index, so an int32_t 3 named "level" becomes ["level",1,3]. The
    // cases in valueFromJson must keep the order of AnalyticsParameter::Value, or stored rows
    // would read back as other types.
    for (const AnalyticsParameter& p : parameters) out.push_back({p.name, p.value.index(), valueToJson(p.value)});
    return out;
}

AnalyticsParameter::Value valueFromJson(size_t kind, const nlohmann::json& value) {
    switch (kind) {
        case 0: return value.get<double>();
        case 1: return value.get<int32_t>();
        case 2: return value.get<int64_t>();
        default: return value.get<std::string>();
    }
}

std::vector<AnalyticsParameter> parametersFromJson(const std::string& text) {
    std::vector<AnalyticsParameter> out;
    // With exceptions turned off, malformed text gives a discarded value; that is no array, so the
    // result is an empty list.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_array()) return out;
    for (const nlohmann::json& p : json) {
        if (!p.is_array() || p.size() != 3) continue;
        out.push_back({p[0].get<std::string>(), valueFromJson(p[1].get<size_t>(), p[2])});
    }
    return out;
}

void recordEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    eng::World* world = eng::World::current();
    if (!world) return;
    nlohmann::json params = nlohmann::json::array();
    // The stream gets pairs without the kind, such as ["level",3], since nothing here reads them
    // back into a variant.
    for (const AnalyticsParameter& p : parameters) params.push_back({p.name, valueToJson(p.value)});
    world->record("analytics", {{"name", name}, {"params", params}});
}

// The queue's file next to the preferences; in memory only when there is no such folder.
std::string databasePathInPrefs() {
    std::string folder = eng::platform::prefFolder();
    if (folder.empty()) {
        eng::log::warning("No preferences folder: analytics events are queued in memory only");
        // SQLite's special name for a private database that vanishes when its connection closes.
        return ":memory:";
    }
    return folder + kDatabaseName;
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::string databasePath, MainThreadExecutor& executor)
    : path_(std::move(databasePath)), executor_(executor) {
    openDatabase();
}

LocalAnalytics::~LocalAnalytics() {
    worker_.reset();  // no check runs while the database closes
    if (db_) sqlite3_close(db_);
}

LocalAnalytics& LocalAnalytics::instance() {
    static LocalAnalytics analytics(databasePathInPrefs());
    // A static initializer runs once, so the check settings are taken over on the first call and
    // later calls leave them alone.
    static bool configured = [] {
        const AdSettings& settings = LocalAdNetwork::instance().settings();
        analytics.setDependencyCheck(settings.analyticsCheckFails, settings.analyticsCheckSeconds);
        return true;
    }();
    (void)configured;
    return analytics;
}

void LocalAnalytics::openDatabase() {
    if (sqlite3_open(path_.c_str(), &db_) != SQLITE_OK) {
        eng::log::error("Analytics queue cannot open " + path_ + ": " + sqlite3_errmsg(db_));
        // SQLite normally hands out a handle even when opening fails, to carry the error text, so
        // it still has to be closed. The null db_ then makes store and queuedEvents return early.
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    const char* schema =
        "CREATE TABLE IF NOT EXISTS analytics_queue ("
        "id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, params TEXT NOT NULL, user_id TEXT NOT NULL)";
    if (sqlite3_exec(db_, schema, nullptr, nullptr, nullptr) != SQLITE_OK)
        eng::log::error(std::string("Analytics queue cannot make its table: ") + sqlite3_errmsg(db_));
}

void LocalAnalytics::setDependencyCheck(bool fails, double seconds) {
    checkFails_ = fails;
    checkSeconds_ = seconds;
}

void LocalAnalytics::checkAndFixDependencies(std::function<void(DependencyStatus)> continuation) {
    // The pump both moves the worker's clock and drains the posted actions; without it the delay
    // would never run out.
    executor_.ensurePump();
    if (!worker_) worker_ = std::make_unique<NetworkThread>();
    // Fixed at the call: a later setDependencyCheck does not change a check already waiting.
    DependencyStatus status = checkFails_ ? DependencyStatus::UnavailableMissing : DependencyStatus::Available;
    MainThreadExecutor& executor = executor_;
    // The jobs capture this token rather than the object. It expires with the object, and it is
    // tested in the posted action, so a continuation that comes too late is dropped.
    std::weak_ptr<bool> self = alive_;
    worker_->after(checkSeconds_, [&executor, self, status, continuation = std::move(continuation)] {
        executor.post([self, status, continuation] {  // on the worker: only posts
            if (!self.expired()) continuation(status);
        });
    });
}

void LocalAnalytics::logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!collectionEnabled_) return;
    store(name, parameters);
    recordEvent(name, parameters);
}

void LocalAnalytics::store(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!db_) return;
    eng::SqliteStatement insert(db_, "INSERT INTO analytics_queue (name, params, user_id) VALUES (?, ?, ?)");
    insert.bind(1, name);
    insert.bind(2, eng::jsonText(parametersToJson(parameters)));
    insert.bind(3, userId_);
    if (!insert.run()) eng::log::error("Analytics queue cannot store \"" + name + "\": " + sqlite3_errmsg(db_));
}

void LocalAnalytics::resetAnalyticsData() {
    userId_.clear();
    // Collection and session settings stay as they are, and AUTOINCREMENT keeps ids climbing, so
    // new events still sort in the order logged.
    if (db_) sqlite3_exec(db_, "DELETE FROM analytics_queue", nullptr, nullptr, nullptr);
}

std::vector<QueuedAnalyticsEvent> LocalAnalytics::queuedEvents() const {
    std::vector<QueuedAnalyticsEvent> out;
    if (!db_) return out;
    eng::SqliteStatement select(db_, "SELECT name, params FROM analytics_queue ORDER BY id");
    while (select.step()) out.push_back({select.columnText(0), parametersFromJson(select.columnText(1))});
    return out;
}

}  // namespace game
