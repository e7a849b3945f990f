// Makes one bought item in the checkout's copy of the cart tappable: a tap hands it to the till.
#pragma once

#include "engine/scene/component.h"
#include "engine/base/object.h"

namespace game {

class CheckstandPanel;

// Added at run time by the checkout to each bought item of its cart copy.
class PayMoneyScript final : public eng::Component {
    ENG_COMPONENT(PayMoneyScript)
public:
    // Finds the checkout among its ancestors and adds its own button.
    void onStart() override;

private:
    eng::Handle<CheckstandPanel> checkPanel;
};

}  // namespace game
