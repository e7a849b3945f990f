// The one place panels come into being: the department signs, the refusal head shake, panel
// creation under the panel holder (tablet variants, the lock, the duplicate check), the checkout
// once everything is bought, and the back button.
#pragma once

#include <map>
#include <string>

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"
#include "game/core/game_panel.h"

namespace eng {
class Node;
}

namespace game {

class BasePanel;
class GameControler;
class Model;

class UIControler final : public eng::Component {
    ENG_COMPONENT(UIControler)
public:
    eng::Handle<Model> model;
    eng::Handle<GameControler> Ctrl;
    bool isAspectIpad = false;
    eng::Handle<eng::Node> panelHolder;
    std::map<GamePanel, eng::Handle<eng::Node>> panelAnimShowDict;

    void fields(eng::Fields& f) override;
    void onStart() override;

    // Creates `panel` from "UIPanel/<name>" under the panel holder and returns its panel component,
    // or null when creation is closed, the department is not wanted, or the panel is already open.
    BasePanel* InitTheGamePanel(GamePanel panel);
    // Pulses the sign of `panel` once, opening nothing.
    void PlayPanelScale(GamePanel panel);
    // Everything is bought: the checkout opens 1.8 s later.
    void OnBuyAllItem();
    // The refusal: the shopper shakes the head and stands back with the cart 2.42 s later.
    void ShowNotBuy();
    // Tablet variants are used when the canvas's shape (width over height, never narrower than
    // 4:3: portrait screens show the 4:3 layout) is nearer 4:3 than 16:9.
    void JudgeIsWidthScreen();
    // The same rule for a screen of `width` x `height` pixels.
    static bool IsTabletShape(int width, int height);

    // The template name for `panel` on a screen of the current shape ("DrinksPanel_Ipad").
    std::string TemplateNameFor(GamePanel panel) const;

private:
    void WireSign(const std::string& nodeName, GamePanel panel);
    void PulseSign(eng::Node& sign, GamePanel panel, bool openAfter);
    bool IsWanted(GamePanel panel) const;
};

}  // namespace game
