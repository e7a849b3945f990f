// The base of every panel that opens over the shop floor: the close button, the hub, the optional
// panel lock, the guide hand kept aimed at what to do next, and the standard sparkle.
#pragma once

#include <string>

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"
#include "game/panels/base_gruid_controler.h"

namespace eng {
class Button;
class Node;
class ParticleEffect;
}  // namespace eng

namespace game {

class GameControler;
class BaseGruidControler;

// Sits on the root of a panel template ("UIPanel/..."). Subclasses are final components with their
// own ENG_COMPONENT name; their fields() call BasePanel::fields(f) first, and they do their own
// set-up on their first frame (onStart), after the base set-up has run at creation. Department games
// stand on DepartmentPanel, which adds the steps they share.
class BasePanel : public eng::Component {
public:
    eng::Handle<eng::Button> closeButton;  // set in every template that uses the base set-up
    bool isLockPanel = false;              // while this panel is up, no other panel may open

    void fields(eng::Fields& f) override;
    // Runs the creation-time set-up (InitThePanel) as soon as the panel is instantiated.
    void onCreate() override;
    void onDestroy() override;

    // Counts one wrong choice on the guide hand: every third shows the hand at once.
    virtual void ClickTheErrorItem();
    // The node the child should act on next; none means no hand. The base returns the stored node.
    virtual eng::Node* getCorrectTransform();
    virtual void setCorrectTransform(eng::Node* node);
    // The close button runs it: clears the lock (if this panel set it) and destroys the panel.
    virtual void Close();

    // Plays the sparkle on `node`; it always stops emitting 0.3 s after it starts, whatever
    // `keepTime` says. Null when the effect could not be made.
    eng::ParticleEffect* ShowParasticalSystem(eng::Node* node, float keepTime);

    BaseGruidControler* guide() const { return gruidControler.get(); }

protected:
    // Creation-time set-up: finds the hub, wires the close button, adds the guide hand, starts the
    // aiming routine and takes the lock. A subclass may replace it (the shopping list card does).
    virtual void InitThePanel();
    // Stretches the panel's "Dim" child to the screen's edges (EdgeFill on every side).
    void DimToTheEdges();
    // Aims the guide at the current correct node (none clears the target).
    void InitTheGruid();
    void SetSuccess();   // the game is done: no more hands, idle timer restarts
    void SetContinue();  // the game goes on: hands may show again, idle timer restarts
    void ShowTheGruid();  // asks the guide to show the hand now

    eng::Handle<GameControler> Ctrl;
    eng::Handle<BaseGruidControler> gruidControler;

private:
    // Keeps the guide aimed at the current correct node: first after 0.5 s, then every second.
    eng::Routine UpdateTheGruid();

    eng::Handle<eng::Node> correctTransform_;
};

}  // namespace game
