// The rewarded-video diagnostic button.
#include "game/ads/test_my_ad.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ads/googel_ad_mob_manager.h"
#include "game/core/singleton.h"

namespace game {

// Tells the tester when a tap came before a rewarded video was loaded; fields exposes the two
// handles that onStart uses.
void TestMyAd::fields(eng::Fields& f) {
    f("showADButton", showADButton);
    f("text", text);
}

void TestMyAd::onStart() {
    eng::Button* button = showADButton.get();
    if (!button) return;
    button->addAction(whileAlive<TestMyAd>([](TestMyAd& diagnostic) {
        // Asked at each tap, since loading may finish after the start.
        if (Singleton<GoogelAdMobManager>::Instance().IsRewardVideoLoaded()) return;
        if (eng::Text* label = diagnostic.text.get()) label->text = kNotLoadedText;
    }));
}

}  // namespace game
