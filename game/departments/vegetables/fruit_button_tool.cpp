// A shelf piece: its tap and its drag, its good and bad looks, and its fade back in.
#include "game/departments/vegetables/fruit_button_tool.h"

#include <string>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "game/core/audio_controler.h"
#include "game/core/get_sprite.h"
#include "game/core/tool_bool.h"
#include "game/departments/vegetables/vegetables_panel.h"

namespace game {

namespace {
// Makes a shelf piece choosable by tap or drag and swaps its picture between fresh and spoilt.
// onStart prepares the button, the fade group and the panel handle; a tap and the end of a drag
// both lead to Choose, which passes the piece to VegetablesPanel::SetFruit. The shared flag
// ToolBool::isFruitCanClick gates dragging and choosing alike, and Choose clears it, so the pieces
// stay put until it is set again.
std::string PieceSprite(FruitType type, bool bad) {
    std::string name = ItemCatalog::ItemName(GamePanel::VegetablesPanel, static_cast<int>(type));
    return bad ? "Fruits/Bad/" + name : "Fruits/" + name;
}
}  // namespace

void FruitButtonTool::fields(eng::Fields& f) {
    f("thisButton", thisButton);
    f("fruitPanel", fruitPanel);
    f("fruitType", fruitType);
    f("isBed", isBed);
    f("cg", cg);
}

void FruitButtonTool::onStart() {
    eng::Button* button = node().getComponent<eng::Button>();
    if (!button) button = node().addComponent<eng::Button>();
    thisButton = button;
    eng::FadeGroup* group = node().getComponent<eng::FadeGroup>();
    if (!group) group = node().addComponent<eng::FadeGroup>();
    cg = group;
    fruitPanel = node().getComponentInParent<VegetablesPanel>();
    if (!fruitPanel) eng::log::warning("FruitButtonTool: " + node().name() + " is not inside a VegetablesPanel");
    button->addAction(callback(&FruitButtonTool::Choose));
}

// isBed is set before the image is looked up, so a piece without an Image still records its state.
void FruitButtonTool::SetBadFruit(bool isBad) {
    isBed = isBad;
    if (isBad) eng::log::message("bad");
    eng::Image* image = node().getComponent<eng::Image>();
    if (!image) return;
    // The spoilt picture already reads as grey; tinting it as well would only darken it.
    std::string sprite = PieceSprite(fruitType, isBad);
    image->sprite = GetSprite::GetTheSprite(sprite);
    if (!image->sprite) eng::log::warning("FruitButtonTool: no sprite \"Sprites/" + sprite + "\"");
    image->color = eng::Color::white();
}

// Needs cg, which onStart fills; called earlier it does nothing.
void FruitButtonTool::FruitShow() {
    if (eng::FadeGroup* group = cg.get()) eng::tween::fade(group, 1, kShowSeconds).owner(fruitPanel.get());
}

// ---- choosing

void FruitButtonTool::onDragBegin(const eng::PointerEventData& e) { FollowTheFinger(e); }

void FruitButtonTool::onDrag(const eng::PointerEventData& e) { FollowTheFinger(e); }

// Letting go anywhere counts as a choice; no drop target is checked.
void FruitButtonTool::onDragEnd(const eng::PointerEventData&) { Choose(); }

void FruitButtonTool::FollowTheFinger(const eng::PointerEventData& e) {
    // Once the flag is cleared the piece stops following, even with the finger still down.
    if (ToolBool::isFruitCanClick) node().setPosition({e.world.x, e.world.y, 0});
}

void FruitButtonTool::Choose() {
    VegetablesPanel* panel = fruitPanel.get();
    if (!ToolBool::isFruitCanClick || !panel) return;
    // Cleared before SetFruit is called, so a tap and a drag end from one touch, or a second
    // finger on another piece, do not choose twice.
    ToolBool::isFruitCanClick = false;
    AudioControler::PlaySound(AudioControler::SoundEffectEnum::ItemFlying, 1);
    panel->SetFruit(*this);
}

}  // namespace game
