// The daily-goods game: one item in flight at a time, judged at the wanted picture.
#include "game/departments/commodity/commodity_panel.h"

#include "engine/scene/node.h"
#include "game/core/audio_controler.h"
#include "game/departments/commodity/commod_button_tool.h"

namespace game {

void CommodityPanel::StartGame() { OpenTaps(); }

void CommodityPanel::OnItemTapped(CommodButtonTool& item) {
    if (!TapsOpen() || isBought()) return;
    // Closed before the trip starts, so a second tap cannot send another item. Each trip has to
    // end in OnButtonClick() or OnFlightLost(), the two calls that open the shelf again.
    CloseTaps();
    AudioControler::PlaySound(AudioControler::SoundEffectEnum::ItemFlying, 1);
    item.FadeOutAndFly();
}

void CommodityPanel::OnButtonClick(const std::string& thisButtonName) {
    if (thisButtonName == needBuyName)
        JudgeRight();
    else
        JudgeWrong();
    // Opened after either verdict. Once isBought() is true, OnItemTapped() still refuses taps
    // although they are open.
    OpenTaps();
}

eng::Node* CommodityPanel::getCorrectTransform() {
    if (isBought()) return nullptr;
    for (CommodButtonTool* item : node().getComponentsInChildren<CommodButtonTool>())
        if (item->thisButtonName == needBuyName) return &item->node();
    return nullptr;
}

}  // namespace game
