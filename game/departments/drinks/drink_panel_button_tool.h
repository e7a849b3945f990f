// One drink on the fridge shelves: hands its taps to the panel and drops a falling copy of itself.
#pragma once

#include <string>

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"

namespace game {

class DrinkPanel;

// On each shelf drink, beside its Image and Button; thisButtonName is the drink's DrinksType name.
class DrinkPanelButtonTool final : public eng::Component {
    ENG_COMPONENT(DrinkPanelButtonTool)
public:
    static constexpr float kFallSeconds = 1.0f;

    std::string thisButtonName;

    void fields(eng::Fields& f) override;
    // Finds the panel among the node's parents and wires the node's button to it.
    void onStart() override;

    // Drops a copy of this drink from its place to local y DrinkPanel::kFallToY and removes the copy
    // after kFallSeconds. The shelf drink itself stays.
    void ClickThisAnim();

    DrinkPanel* panel() const { return drinkPanel.get(); }

private:
    eng::Handle<DrinkPanel> drinkPanel;
};

}  // namespace game
