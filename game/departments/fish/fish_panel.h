// The fish department: a tank of swimming sea creatures. Wherever the child presses, the net drops
// and closes; the creatures inside it at that moment are caught. The small net always breaks on the
// first three casts and later holds 31 times in 100; the wanted creature in a net that holds is
// bought. After every third broken net the big net is offered for a rewarded video; with offers
// off every net holds, as the big net does.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/base/object.h"
#include "engine/ui/pointer_handlers.h"
#include "game/panels/department_panel.h"

namespace eng {
class Node;
}

namespace game {

class CatchFishADPanel;
class FishAnimTool;
class NetTool;

// On the root of "UIPanel/FishPanel" (one template for every screen).
class FishPanel final : public DepartmentPanel, public eng::PointerDownHandler {
    ENG_COMPONENT(FishPanel)
public:
    FishPanel() : DepartmentPanel(GamePanel::FishPanel) {}

    static constexpr int kForcedBreaks = 3;    // the first casts never hold without the big net
    static constexpr int kHoldChances = 31;    // in 100, from the fourth cast on
    static constexpr int kBreaksPerOffer = 3;
    static constexpr float kGatherSeconds = 0.7f;  // the catch into the net
    static constexpr float kOfferDelaySeconds = 1.5f;
    static constexpr float kOfferCloseButtonSeconds = 3.0f;
    static constexpr float kFlySeconds = 0.5f;  // the bought creature up to the wanted picture
    static constexpr int kFlyingOrder = 20;
    static constexpr int kBubbleWaves = 5;
    static constexpr float kBubbleWaveSeconds = 0.7f;
    static constexpr float kBubbleRestSeconds = 3.0f;

    eng::Handle<CatchFishADPanel> fishAD;          // the big-net offer, a hidden child (required)
    int catchCount = 0;                            // casts
    int defeatCount = 0;                           // broken nets since the offer was last due
    eng::Handle<NetTool> Net;                      // (required)
    bool isWatchingAD = false;                     // the big net: every catch holds
    int catchAddJV = 0;                            // casts, deciding whether a catch may hold
    std::vector<eng::Handle<eng::Node>> insPaoPaoTrans;  // bubble spawn points
    std::string paopao = "Fishes/PaoPao";          // the bubble template

    void fields(eng::Fields& f) override;
    // A press anywhere casts the net, but not one on a button or on the offer's card: the tap
    // that closes the card never casts at its close button.
    void onPointerDown(const eng::PointerEventData& e) override;

    int CatchCount() const { return catchCount; }
    // Stores `value`; every change also counts one more cast in catchAddJV.
    void CatchCount(int value);

    // A cast at the pointer: ignored while casting is closed or the offer is up.
    void CatchTheFish();
    // The net closed on `caught`: it holds or it breaks.
    void OnFishCatch(const std::vector<eng::Handle<FishAnimTool>>& caught);
    // The net caught nothing, a broken net is whole again, or an unwanted catch swam off: cast again.
    void OnCatchLetGo();
    void Succeed(FishAnimTool& finallyFish);
    void CatchDefeat();
    void ShowADPanel();
    // The hint: every creature of the wanted kind pulses.
    void FishMove();
    // The offer's video was watched: the big net for the rest of this panel.
    void OnSuccessWatchingAD();

    bool NetHolds();

private:
    void StartGame() override;
    eng::Routine InsPaoPao();
    void SpawnBubbles();
    // Every creature of `caught` is pulled to the net in 0.7 s and hurt; `then` runs 0.7 s later.
    void GatherIntoNet(const std::vector<eng::Handle<FishAnimTool>>& caught, std::function<void()> then);
    bool OfferShowing() const;

    bool isSucceeding_ = false;
};

}  // namespace game
