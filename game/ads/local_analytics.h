// LocalAnalytics: a stand-in analytics layer that queues events in SQLite and sends nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "game/ads/main_thread_executor.h"
#include "game/ads/network_thread.h"

struct sqlite3;

namespace game {

// The result of the dependency check; only Available lets analytics start.
enum class DependencyStatus { Available = 0, UnavailableMissing = 2 };

// One event parameter: a real, a 32-bit or 64-bit integer, or a text.
struct AnalyticsParameter {
    using Value = std::variant<double, int32_t, int64_t, std::string>;
    std::string name;
    Value value;
};

// An event as it waits in the queue.
struct QueuedAnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

// Keeps an event queue in its own table of its own database file. Events are
// written only while collection is enabled; every written event also goes to
// the world's event stream as "analytics". Main thread only (the dependency
// check runs on a worker and continues through the MainThreadExecutor).
class LocalAnalytics {
public:
    // Opens (or creates) the queue at `databasePath`; an open failure is logged and events are only streamed.
    explicit LocalAnalytics(std::string databasePath, MainThreadExecutor& executor = MainThreadExecutor::instance());
    ~LocalAnalytics();
    LocalAnalytics(const LocalAnalytics&) = delete;
    LocalAnalytics& operator=(const LocalAnalytics&) = delete;

    // The process-wide layer: "analytics.db" in the preferences folder, settings from Settings/ads.
    static LocalAnalytics& instance();

    // The name of the predefined login event.
    static constexpr const char* kEventLogin = "login";

    // Makes the next dependency checks fail (or pass) and take `seconds`.
    void setDependencyCheck(bool fails, double seconds);
    // Checks the dependencies on a worker; `continuation` runs on the main thread.
    void checkAndFixDependencies(std::function<void(DependencyStatus)> continuation);

    void setAnalyticsCollectionEnabled(bool enabled) { collectionEnabled_ = enabled; }
    void setUserId(std::string userId) { userId_ = std::move(userId); }
    void setMinimumSessionDuration(double seconds) { minimumSessionSeconds_ = seconds; }
    void setSessionTimeoutDuration(double seconds) { sessionTimeoutSeconds_ = seconds; }
    const std::string& userId() const { return userId_; }
    bool collectionEnabled() const { return collectionEnabled_; }
    double minimumSessionDuration() const { return minimumSessionSeconds_; }
    double sessionTimeoutDuration() const { return sessionTimeoutSeconds_; }

    // Queues one event with its parameters, in order.
    void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {});
    // Empties the queue and forgets the user id.
    void resetAnalyticsData();
    // The queued events, oldest first, as stored.
    std::vector<QueuedAnalyticsEvent> queuedEvents() const;

private:
    void openDatabase();
    void store(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

    std::string path_;
    MainThreadExecutor& executor_;
    sqlite3* db_ = nullptr;
    bool checkFails_ = false;
    double checkSeconds_ = 0.1;
    bool collectionEnabled_ = false;
    std::string userId_;
    double minimumSessionSeconds_ = 10;
    double sessionTimeoutSeconds_ = 1800;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // pending continuations check it
    std::unique_ptr<NetworkThread> worker_;  // made on the first check; last: stops first
};

}  // namespace game
