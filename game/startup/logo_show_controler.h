// The logo scene: plays the animated logo once with a sound at each of its
// frame events, and leads to the next scene 1 second after it completes.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/armature.h"
#include "engine/scene/node.h"

namespace game {

class LogoShowControler final : public eng::Component {
    ENG_COMPONENT(LogoShowControler)
public:
    eng::Handle<eng::Armature> player;    // the logo animation, with "newAnimation"
    std::vector<std::string> audioClips;  // the five clips, in the order of the event names

    void fields(eng::Fields& f) override {
        f("player", player);
        f("audioClips", audioClips);
    }
    void onStart() override;

private:
    void onArmatureEvent(const eng::ArmatureEvent& e);
};

}  // namespace game
