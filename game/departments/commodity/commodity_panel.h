// The daily-goods department: a shelf of household items, two designs of each. The child taps an
// item, a copy of it flies to the wanted picture and is judged there; the shelf item fades out while
// its copy flies and comes back as it lands.
#pragma once

#include <string>

#include "engine/scene/fields.h"
#include "game/core/item_catalog.h"
#include "game/panels/department_panel.h"

namespace eng {
class Node;
}

namespace game {

class CommodButtonTool;

// On the root of "UIPanel/CommodityPanel". Every shelf item carries a CommodButtonTool.
class CommodityPanel final : public DepartmentPanel {
    ENG_COMPONENT(CommodityPanel)
public:
    CommodityPanel() : DepartmentPanel(GamePanel::CommodityPanel) {}

    using CommodType = game::CommodType;

    static constexpr float kFadeOutSeconds = 0.2f;  // the shelf item vanishes before its copy flies
    static constexpr float kFlySeconds = 1.0f;
    static constexpr float kFadeBackSeconds = 0.2f;  // the shelf item comes back as the copy lands
    static constexpr float kCopyStaysSeconds = 0.2f;  // the copy rests on the picture, then goes

    // A shelf item was tapped: its copy flies unless another is on its way (ToolBool::isCommodityCanClick).
    void OnItemTapped(CommodButtonTool& item);
    // Judges the item named `thisButtonName` that has reached the wanted picture.
    void OnButtonClick(const std::string& thisButtonName);
    // A flight could not start: the shelf takes taps again.
    void OnFlightLost() { OpenTaps(); }
    // The first shelf item of the wanted name; none once bought or when the shelf has no such item.
    eng::Node* getCorrectTransform() override;

private:
    void StartGame() override;
};

}  // namespace game
