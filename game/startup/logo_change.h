// Shows the Chinese logo instead of the default one on a Chinese system.
#pragma once

#include "engine/scene/node.h"

namespace game {

class LogoChange final : public eng::Component {
    ENG_COMPONENT(LogoChange)
public:
    eng::Handle<eng::Node> chineseLogo;  // the Chinese variant, hidden in the scene

    void fields(eng::Fields& f) override { f("chineseLogo", chineseLogo); }
    void onStart() override;
};

}  // namespace game
