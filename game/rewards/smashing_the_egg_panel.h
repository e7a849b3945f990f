// Egg smashing: three eggs on the table, the blue one free and the yellow and green ones behind a
// rewarded video each. The child picks one; the hammer strikes it, it breaks open on a medal drawn
// from that egg's three, and the medal flies to the sticker spot before the album opens.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/random.h"
#include "engine/scene/fields.h"
#include "engine/base/object.h"
#include "engine/time/routine.h"
#include "game/panels/base_panel.h"

namespace eng {
class Button;
class Image;
class Node;
}  // namespace eng

namespace game {

class RewardedOffer;

// On the root of "UIPanel/SmashingTheEggPanel". The eggs are "bg/blue", "bg/yellow" and "bg/green",
// each with its broken egg as first child and "ShowItem" holding "up" (the lid), "light" and "medal";
// the hammer is "bg/chuizi".
class SmashingTheEggPanel final : public BasePanel {
    ENG_COMPONENT(SmashingTheEggPanel)
public:
    enum class Egg { Blue, Yellow, Green };

    static constexpr float kHammerFlySeconds = 1;
    static constexpr float kHammerSwingSeconds = 0.25f;
    static constexpr float kMedalWaitSeconds = 2;
    // The longest the medal waits for the won sticker to be confirmed kept; then it shows and the failure is logged.
    static constexpr float kKeptWaitSeconds = 2;
    static constexpr float kMedalFlySeconds = 1;

    eng::Handle<eng::Node> tiezhiTrans;  // the sticker spot the medal flies to

    void fields(eng::Fields& f) override;
    void onStart() override;

    // The medal an egg of `egg`'s colour holds: one of its three, uniformly.
    static int DrawMedal(Egg egg, eng::Random& random);
    static std::string ColourName(Egg egg);  // "blue", "yellow", "green"

    // The close button ends the visit: home, as from the shop floor.
    void Close() override;

    bool isStruck() const { return isClicked; }
    // The medal drawn by the blow; -1 before it.
    int medal() const { return medal_; }

private:
    void WireEgg(Egg egg, eng::Handle<eng::Button>& button);
    void OnEggClick(Egg egg);
    void OnEggReward(Egg egg);
    void Strike(Egg egg);
    void OnHammerHit(Egg egg);
    eng::Routine ShowTheMedalOnceKept(Egg egg, uint64_t stickerWrite);
    void ShowTheMedal(Egg egg);
    void SendMedalToTheSpot(eng::Handle<eng::Node> medal);
    void OpenTheAlbum();
    eng::Button* ButtonOf(Egg egg) const;
    void OfferOnlyTheFreeEgg();

    eng::Handle<eng::Button> yellowButton;
    eng::Handle<eng::Button> blueButton;
    eng::Handle<eng::Button> greenButton;
    eng::Handle<eng::Node> hammer;
    bool isClicked = false;
    eng::Handle<RewardedOffer> offer_;
    int medal_ = -1;
};

}  // namespace game
