// The star flight: the path by produce, the stars placed at its start, the mover and the emission.
#include "game/departments/vegetables/born_star_controler.h"

#include "engine/base/log.h"
#include "engine/particles/particle_effect.h"
#include "engine/scene/node.h"
#include "game/effects/move_bezier_curvet.h"

namespace game {

// Sends the star particles along a curve picked by the produce's name. At start the stars are
// stopped and the head is hidden. SetParticalSystem then puts the particle node on the path's
// first waypoint, shows the head and gives the path to a MoveBezierCurvet on that same node, whose
// arrival action hides the head again.
void BornStarControler::fields(eng::Fields& f) {
    f("carbgeTrans", carbgeTrans);
    f("orangeTrans", orangeTrans);
    f("grapeTrans", grapeTrans);
    f("tomoatoTrans", tomoatoTrans);
    f.required("starPar", starPar);
    f("starHead", starHead);
}

void BornStarControler::onStart() {
    if (eng::ParticleEffect* stars = starPar.get()) stars->stop();
    if (eng::Node* head = starHead.get()) head->setActive(false);
}

// An unknown or empty name also gets tomoatoTrans, so the caller's check catches an empty list or
// a lost first waypoint, not a wrong name.
const std::vector<eng::Handle<eng::Node>>& BornStarControler::PathFor(const std::string& clickName) const {
    if (clickName == "daizhuangbaicai") return carbgeTrans;
    if (clickName == "daizhuangchengzi") return orangeTrans;
    if (clickName == "daizhuangputao") return grapeTrans;
    return tomoatoTrans;
}

void BornStarControler::SetParticalSystem(const std::string& clickName) {
    eng::ParticleEffect* stars = starPar.get();
    const std::vector<eng::Handle<eng::Node>>& path = PathFor(clickName);
    const eng::Node* start = path.empty() ? nullptr : path.front().get();
    if (!stars || !start) {
        eng::log::warning("BornStarControler: no stars or no path for " + clickName);
        return;
    }
    eng::Node& star = stars->node();
    star.setPosition(start->position());
    // The mover stays on the star's node and is reused, so repeated flights do not pile up movers.
    MoveBezierCurvet* mover = star.getComponent<MoveBezierCurvet>();
    if (!mover) mover = star.addComponent<MoveBezierCurvet>();
    if (eng::Node* head = starHead.get()) head->setActive(true);
    eng::Handle<eng::Node> head = starHead;
    // Captures just the head's handle, so the action does not depend on this component and skips a
    // head that is gone.
    mover->SetOnArrive([head] {
        if (eng::Node* arrived = head.get()) arrived->setActive(false);
    });
    mover->SetBezierCurvet(&star, path, kStepSeconds, true);
    stars->play();
}

}  // namespace game
