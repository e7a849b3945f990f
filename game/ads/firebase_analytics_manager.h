// FirebaseAnalyticsManager: the game's one door to analytics; forwards events once ready.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/local_analytics.h"
#include "game/core/singleton.h"

namespace game {

// Starts the analytics layer once (an asynchronous dependency check whose
// result continues on the main thread) and forwards named events. An event
// logged before it is ready is dropped, never queued for later.
// Reach it as Singleton<FirebaseAnalyticsManager>::Instance(). Main thread only.
class FirebaseAnalyticsManager : public Singleton<FirebaseAnalyticsManager> {
public:
    // Uses the process-wide local analytics layer.
    FirebaseAnalyticsManager();
    // Uses `analytics` (tests); it must outlive this object.
    explicit FirebaseAnalyticsManager(LocalAnalytics& analytics);

    // The analytics layer is configured; every LogEvent is gated on it.
    bool firebaseInitialized = false;

    // Starts the dependency check; nothing while checking or once ready.
    void Init();
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& parameterName, double parameterValue);
    void LogEvent(const std::string& name, const std::string& parameterName, int parameterValue);
    void LogEvent(const std::string& name, const std::string& parameterName, long parameterValue);
    void LogEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue);
    // Text literals are text parameters, not a pointer widened to an integer.
    void LogEvent(const std::string& name, const std::string& parameterName, const char* parameterValue);
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    // Clears the analytics data of this installation (not gated).
    void ResetAnalyticsData();

protected:
    bool firebaseInitializing = false;

private:
    void onDependencyStatus(DependencyStatus status);

    LocalAnalytics& analytics;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);  // the continuation checks it
};

}  // namespace game
