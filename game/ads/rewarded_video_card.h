// RewardedVideoCard: the full-screen card of a shown rewarded video, with countdown and close button.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "game/ads/ad_settings.h"

namespace game {

class LocalRewardedAd;

// Counts the video down over the whole screen, above everything, and takes
// every tap. At the end the video counts as watched; the close button (node
// "AdCloseButton") or the Closed outcome (halfway) ends it early. Either way
// the card tells its ad once and goes; a card lost with its scene ends early.
class RewardedVideoCard final : public eng::Component {
    ENG_COMPONENT(RewardedVideoCard)
public:
    // Name of the card's top node and of its close button.
    static constexpr const char* kNodeName = "RewardedVideoCard";
    static constexpr const char* kCloseButtonName = "AdCloseButton";

    // Builds the card at the top of the current scene for `ad`.
    static RewardedVideoCard* open(std::shared_ptr<LocalRewardedAd> ad, double videoSeconds, AdOutcome outcome);

    void onFrame(float dt) override;
    void onDestroy() override;
    // Ends the video before its end: no reward.
    void closeEarly() { end(false); }
    double secondsLeft() const { return secondsLeft_; }

private:
    void end(bool watched);
    void tellAd(bool watched);  // once: later calls do nothing
    void showCountdown();

    std::shared_ptr<LocalRewardedAd> ad_;
    double videoSeconds_ = 0;
    double secondsLeft_ = 0;
    AdOutcome outcome_ = AdOutcome::Watched;
    eng::Handle<eng::Text> countdown_;
};

}  // namespace game
