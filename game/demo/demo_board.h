// The demo scene's controller, shown until the game's own scenes exist: the
// round button spins and pulses the star with a chime; the label counts taps.
#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

class DemoBoard final : public eng::Component {
    ENG_COMPONENT(DemoBoard)
public:
    eng::Handle<eng::Node> star;
    eng::Handle<eng::Button> playButton;
    eng::Handle<eng::Text> label;

    void fields(eng::Fields& f) override {
        f("star", star);
        f("playButton", playButton);
        f("label", label);
    }
    void onCreate() override;

private:
    void onPlay();
    int taps_ = 0;
};

}  // namespace game
