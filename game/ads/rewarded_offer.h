// One rewarded-video offer, the way every offer of the game works: log the offer's start event;
// with a video loaded, attach a reward handler and a close handler to the ad service's lists and
// show the video; without one, ask for one to be loaded and grant nothing. The reward handler
// grants; the close handler takes both handlers off again and asks for the next video, so that the
// next offer's first tap finds one ready. A granted reward starts a step of the panel, and that
// step owns the panel's taps from then on: the panel hears of the close only when the video gave
// nothing, so no close can reopen taps under a running step. Added to the panel that makes the
// offer, so its handlers never outlive the panel, even when a video never reports its close. With
// offers off in the grown-ups' corner (grownups::OffersOn) nothing is asked for or shown; panels
// that would show an offer ask OffersOn() before they open.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "game/ads/ad_callback.h"

namespace game {

class RewardedOffer final : public eng::Component {
    ENG_COMPONENT(RewardedOffer)
public:
    enum class Answer {
        Showing,    // a video shows (or one from this offer is still out): wait for it
        NotLoaded,  // no video was ready (one has been asked for), or offers are off
    };

    // Makes the offer. `onReward` runs when the video is watched to its reward (it logs its own finish
    // event, in the order its panel needs); `onNoReward` runs when the video ends without one (closed
    // early, or it failed to show and no close will come), so the panel gives the child's taps back.
    // After a reward, nothing more is heard.
    // While a video from this offer is out, a second request shows nothing and grants nothing.
    Answer Request(const std::string& startEvent, std::function<void()> onReward, std::function<void()> onNoReward = {});
    bool IsVideoOut() const { return attached_; }

    void onDestroy() override { Detach(); }

private:
    void OnRewardEarned(const AdArgs& args);
    void OnVideoClosed(const AdArgs& args);
    void OnShowFailed(const AdArgs& args);
    void Attach();
    void Detach();

    std::function<void()> onReward_;
    std::function<void()> onNoReward_;
    bool attached_ = false;
    bool rewarded_ = false;  // the video out has earned its reward
};

}  // namespace game
