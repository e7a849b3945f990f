// One piece of produce on the shelf: a tap on it, or letting it go after a drag, chooses it.
#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/pointer_handlers.h"
#include "game/core/item_catalog.h"

namespace game {

class VegetablesPanel;

// On each shelf piece beside its Image; fruitType is set in the template. The piece's node sits
// alone under its place node, so local (0, 0) is where it stands on the shelf.
class FruitButtonTool final : public eng::Component,
                              public eng::DragBeginHandler,
                              public eng::DragHandler,
                              public eng::DragEndHandler {
    ENG_COMPONENT(FruitButtonTool)
public:
    static constexpr float kShowSeconds = 0.2f;
    static constexpr eng::Color kBadTint{154 / 255.0f, 154 / 255.0f, 154 / 255.0f, 1};

    FruitType fruitType = FruitType::Tomato;
    bool isBed = false;  // the piece is bad

    void fields(eng::Fields& f) override;
    // Adds the button and the fade group, wires the tap and finds the panel.
    void onStart() override;

    // Bad shows the spoilt picture of the kind; good the fresh one.
    void SetBadFruit(bool isBad);
    // Fades the piece in over kShowSeconds.
    void FruitShow();
    eng::FadeGroup* group() const { return cg.get(); }

    void onDragBegin(const eng::PointerEventData& e) override;
    void onDrag(const eng::PointerEventData& e) override;
    void onDragEnd(const eng::PointerEventData& e) override;

private:
    void FollowTheFinger(const eng::PointerEventData& e);
    void Choose();

    eng::Handle<eng::Button> thisButton;
    eng::Handle<VegetablesPanel> fruitPanel;
    eng::Handle<eng::FadeGroup> cg;
};

}  // namespace game
