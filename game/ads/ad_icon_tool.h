// ADIconTool: the pulsing badge on a button that starts a rewarded video.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace game {

// On start it finds the button on its parent node and pulses for ever. The
// first tap of that button removes the badge, except under a clothes panel,
// where the badge stays through any number of taps.
class ADIconTool final : public eng::Component {
    ENG_COMPONENT(ADIconTool)
public:
    void onStart() override;
    // The parent button was tapped.
    void OnParentClick();

private:
    void startPulse();
    bool isUnderClothePanel() const;

    eng::Handle<eng::Button> parentButton;
};

}  // namespace game
