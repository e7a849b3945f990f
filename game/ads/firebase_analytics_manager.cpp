// FirebaseAnalyticsManager: starting analytics once and forwarding events when ready.
#include "game/ads/firebase_analytics_manager.h"

#include "engine/base/log.h"
#include "engine/platform/platform_facts.h"

namespace game {

namespace {
// Starts analytics through an asynchronous dependency check and forwards events once that check
// succeeds. Init begins the check, onDependencyStatus configures the layer and opens the gate, and
// the LogEvent overloads all end in the vector version, which tests that gate.
constexpr double kMinimumSessionSeconds = 10;
// 30 * 60 gives 1800 seconds.
constexpr double kSessionTimeoutSeconds = 30 * 60;
}  // namespace

FirebaseAnalyticsManager::FirebaseAnalyticsManager() : FirebaseAnalyticsManager(LocalAnalytics::instance()) {}

FirebaseAnalyticsManager::FirebaseAnalyticsManager(LocalAnalytics& analyticsLayer) : analytics(analyticsLayer) {}

void FirebaseAnalyticsManager::Init() {
    if (firebaseInitialized || firebaseInitializing) return;
    firebaseInitializing = true;
    // The callback may run after this object is gone. The weak pointer expires with `alive`, so
    // `this` is not touched then.
    std::weak_ptr<bool> self = alive;
    analytics.checkAndFixDependencies([self, this](DependencyStatus status) {
        if (!self.expired()) onDependencyStatus(status);
    });
}

void FirebaseAnalyticsManager::onDependencyStatus(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        eng::log::error("Could not resolve all Firebase dependencies: ");
    } else {
        analytics.setAnalyticsCollectionEnabled(true);
        analytics.setUserId(eng::platform::installId());  // a random install id, never a hardware one
        analytics.setMinimumSessionDuration(kMinimumSessionSeconds);
        analytics.setSessionTimeoutDuration(kSessionTimeoutSeconds);
        // The gate opens after the layer is configured but before the login event, which LogEvent
        // would otherwise drop.
        firebaseInitialized = true;
        LogEvent(LocalAnalytics::kEventLogin);
    }
    // Cleared on failure too, so a later Init can try the check again; after success
    // firebaseInitialized blocks it instead.
    firebaseInitializing = false;
}

void FirebaseAnalyticsManager::LogEvent(const std::string& name) { LogEvent(name, std::vector<AnalyticsParameter>{}); }

void FirebaseAnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, double parameterValue) {
    LogEvent(name, {{parameterName, parameterValue}});
}

void FirebaseAnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, int parameterValue) {
    LogEvent(name, {{parameterName, static_cast<int32_t>(parameterValue)}});
}

void FirebaseAnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, long parameterValue) {
    // long has 32 bits on some platforms and 64 on others; the cast gives the parameter one width
    // everywhere.
    LogEvent(name, {{parameterName, static_cast<int64_t>(parameterValue)}});
}

void FirebaseAnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName,
                                        const std::string& parameterValue) {
    LogEvent(name, {{parameterName, parameterValue}});
}

void FirebaseAnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName,
                                        const char* parameterValue) {
    // The explicit std::string selects the text overload; passing the pointer on would call this
    // same function again. A null pointer becomes empty text.
    LogEvent(name, parameterName, std::string(parameterValue ? parameterValue : ""));
}

void FirebaseAnalyticsManager::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!firebaseInitialized) return;
    analytics.logEvent(name, parameters);
}

void FirebaseAnalyticsManager::ResetAnalyticsData() { analytics.resetAnalyticsData(); }

}  // namespace game
