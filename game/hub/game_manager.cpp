// Start-up of the platform services.
#include "game/hub/game_manager.h"

#include "game/ads/firebase_analytics_manager.h"
#include "game/ads/googel_ad_mob_manager.h"
#include "game/core/singleton.h"

namespace game {

void GameManager::onStart() {
    Singleton<GoogelAdMobManager>::Instance().InitAd();
    Singleton<FirebaseAnalyticsManager>::Instance().Init();
}

}  // namespace game
