// The base of every panel that opens over the shop floor: the close button, the hub, the optional
// panel lock, the guide hand kept aimed at what to do next, and the standard sparkle.
#pragma once

#include <string>

#include "engine/resources/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/core/game_panel.h"
#include "game/core/need_to_buy.h"
#include "game/panels/base_gruid_controler.h"

namespace eng {
class Button;
class FadeGroup;
class Image;
class Node;
class ParticleEffect;
}  // namespace eng

namespace game {

class GameControler;
class BaseGruidControler;

// Sits on the root of a panel template ("UIPanel/..."). Subclasses are final components with their
// own ENG_COMPONENT name; their fields() call BasePanel::fields(f) first, and they do their own
// set-up on their first frame (onStart), after the base set-up has run at creation.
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
    // Aims the guide at the current correct node (none clears the target).
    void InitTheGruid();
    void SetSuccess();   // the game is done: no more hands, idle timer restarts
    void SetContinue();  // the game goes on: hands may show again, idle timer restarts
    void ShowTheGruid();  // asks the guide to show the hand now

    // ---- The steps every department game shares (one implementation for all of them).
    // Index in Model::needToBuy of the first entry of `department`; -1 when the list has none.
    int FindNeedToBuyIndex(GamePanel department) const;
    // The list entry at `index`; a default entry kept by the panel when `index` is -1 or out of range.
    NeedToBuy& NeedToBuyAt(int index);
    // Shows `sprite` (a path below "Sprites/") in `image` at its own size, then pulses the image's
    // node: to peak*s in 0.2 s, to 0.85*s in 0.35 s, back to s in 0.2 s (s = its local x scale).
    void ShowWantedPicture(eng::Image& image, const std::string& sprite, float peak = 1.8f);
    // A wrong choice: counts it for the guide hand, plays ChooseError and flashes `errorOverlay`
    // three times (to 1 in 0.1 s, to 0 in 0.1 s).
    void ShowWrongChoice(eng::FadeGroup& errorOverlay);
    // A right choice: guide complete, Chooseright, `rightOverlay` to 1 in 0.2 s, then the sparkle on
    // `sparkleAt`; `reportDelay` s after the sparkle the entry at `index` is reported bought to the
    // hub and the panel closes 0.5 s after that.
    void ShowRightChoice(eng::FadeGroup& rightOverlay, eng::Node& sparkleAt, int index, float reportDelay = 0);

    eng::Handle<GameControler> Ctrl;
    eng::Handle<BaseGruidControler> gruidControler;

private:
    // Keeps the guide aimed at the current correct node: first after 0.5 s, then every second.
    eng::Routine UpdateTheGruid();
    // Reports the entry at `index` bought after `reportDelay` s, then closes 0.5 s later.
    eng::Routine ReportAndClose(int index, float reportDelay);

    eng::Handle<eng::Node> correctTransform_;
    NeedToBuy defaultEntry_;
};

}  // namespace game
