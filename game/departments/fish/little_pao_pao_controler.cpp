// The small-bubble stream and its pool.
#include "game/departments/fish/little_pao_pao_controler.h"

#include "engine/base/log.h"
#include "engine/resources/template.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/fade_group.h"

namespace game {

namespace {
// Keeps a stream of bubbles rising from the given points. A routine visits the points in order,
// takes a free bubble from the pool or makes one, and sends it up. The alpha of a bubble is the
// pool's only record of use: Rise lifts it from 0 and brings it back to 0, which frees the bubble
// with no further call.
constexpr const char* kBubbleTemplate = "LittlePaoPao";
// Four swings of 0.9 s take 3.6 s, exactly kFadeOutAt, so the fade out begins as the last swing
// ends and the bubble is free again after 3.9 s.
constexpr int kSteps = 4;
}  // namespace

void littlePaoPaoControler::fields(eng::Fields& f) {
    f("LittlePaoPao", LittlePaoPao);
    f("insPaoPaoTrans", insPaoPaoTrans);
    f("offestValue", offestValue);
}

void littlePaoPaoControler::onStart() {
    if (insPaoPaoTrans.empty()) eng::log::warning("littlePaoPaoControler: " + node().name() + " has no bubble points");
    startRoutine(StartShowPaoPao());
}

eng::Routine littlePaoPaoControler::StartShowPaoPao() {
    for (;;) {
        bool any = false;
        for (const eng::Handle<eng::Node>& point : insPaoPaoTrans) {
            eng::Node* at = point.get();
            if (!at) continue;
            eng::FadeGroup* bubble = GetThePaoPao();
            if (!bubble) co_return;  // said once in GetThePaoPao; no stream without bubbles
            Rise(*bubble, *at);
            any = true;
            // Besides spacing the bubbles, this gives the fade time to lift alpha above 0 before
            // the pool is searched again. With three points a round takes 3 × 0.15 + 0.9 = 1.35 s.
            co_await eng::wait(kNextPointSeconds);
        }
        // Ends the routine when no point is left alive, or none was given.
        if (!any) co_return;
        co_await eng::wait(kNextRoundSeconds);
    }
}

eng::FadeGroup* littlePaoPaoControler::GetThePaoPao() {
    for (const eng::Handle<eng::FadeGroup>& bubble : LittlePaoPao)
        if (bubble && bubble->alpha == 0) return bubble.get();
    eng::Node* made = eng::instantiate(world(), kBubbleTemplate, &node());
    eng::FadeGroup* group = made ? made->getComponent<eng::FadeGroup>() : nullptr;
    if (!group) {
        eng::log::warning(std::string("littlePaoPaoControler: no bubble template \"") + kBubbleTemplate +
                          "\" with a FadeGroup");
        // The template was made but has no FadeGroup, so its node is removed rather than left
        // under this one.
        if (made) made->destroy();
        return nullptr;
    }
    made->setLocalPosition({0, 0, 0});
    made->setLocalScale({kBubbleScale, kBubbleScale, 1});
    group->alpha = 0;
    LittlePaoPao.emplace_back(group);
    return group;
}

// Up in four swings from `from`, fading in at once and out at the end.
void littlePaoPaoControler::Rise(eng::FadeGroup& bubble, const eng::Node& from) {
    eng::Node* n = &bubble.node();
    n->setPosition(from.position());
    // Read after the move to the start point, since the steps below are offsets from this local
    // position.
    eng::Vec3 p = n->localPosition();
    eng::SequenceRef rise = eng::tween::sequence(n);
    for (int step = 1; step <= kSteps; ++step) {
        float side = step % 2 == 1 ? -offestValue : offestValue;
        // Offsets count from the start, not from the previous step. With offestValue 20 they are
        // (-20, 20), (20, 40), (-20, 60) and (20, 80).
        rise.append(eng::tween::moveLocal(n, {p.x + side, p.y + step * offestValue, p.z}, kStepSeconds));
    }
    rise.insert(0, eng::tween::fade(&bubble, 1, kFadeSeconds));
    rise.insert(kFadeOutAt, eng::tween::fade(&bubble, 0, kFadeSeconds));
}

}  // namespace game
