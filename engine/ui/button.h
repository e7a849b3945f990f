// A button: runs its tap actions, in the order they were added, when tapped
// while interactable (and no fade group above it says otherwise). The actions
// belong to the button and go with it.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace eng {

class Button final : public Component, public TapHandler {
    ENG_COMPONENT(Button)
public:
    using Action = std::function<void()>;

    bool interactable = true;

    void fields(Fields& f) override { f("interactable", interactable); }

    void addAction(Action action) { actions_.push_back(std::move(action)); }
    void removeAllActions() { actions_.clear(); }
    size_t actionCount() const { return actions_.size(); }
    // True when a tap would run the actions now.
    bool acceptsTaps() const;
    // Runs the actions as a tap would (automation and tests use the real tap).
    void press();
    void onTap(const PointerEventData&) override { press(); }

private:
    std::vector<Action> actions_;
};

}  // namespace eng
