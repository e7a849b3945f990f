// A stream of small bubbles from a few points, one point after the other, drawn from a pool that
// reuses a bubble once it has faded out completely.
#pragma once

#include <vector>

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"

namespace eng {
class FadeGroup;
class Node;
}  // namespace eng

namespace game {

class littlePaoPaoControler final : public eng::Component {
    ENG_COMPONENT(littlePaoPaoControler)
public:
    static constexpr float kStepSeconds = 0.9f;   // each sideways swing on the way up
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kFadeOutAt = 3.6f;
    static constexpr float kNextPointSeconds = 0.15f;
    static constexpr float kNextRoundSeconds = 0.9f;
    static constexpr float kBubbleScale = 0.34f;

    std::vector<eng::Handle<eng::FadeGroup>> LittlePaoPao;  // the pool; alpha exactly 0 is free
    std::vector<eng::Handle<eng::Node>> insPaoPaoTrans;     // where bubbles start, in order
    float offestValue = 20;                                 // sideways swing and rise per step

    void fields(eng::Fields& f) override;
    void onStart() override;

    // The first free bubble, or a new one from "LittlePaoPao" (null when it cannot be made).
    eng::FadeGroup* GetThePaoPao();

private:
    eng::Routine StartShowPaoPao();
    void Rise(eng::FadeGroup& bubble, const eng::Node& from);
};

}  // namespace game
