// The UI event system: turns the frame's queued pointer events into pointer
// down / up, tap and drag calls on the components of engine/ui/pointer_handlers.h.
// World::frame runs it first thing, so every call below happens at the start
// of the frame the pointer event arrived in, before physics and frame ticks.
//
// The pressed element E is the topmost UI element under the press (raycastUI).
// "X target" means E or its nearest ancestor with an active, enabled component
// implementing X's handler interface; the drag target is the nearest one with
// any of the three drag interfaces. Targets are found when the pointer goes
// down, and the pressed element keeps the pointer until it lifts.
//
//   pointer event                  | fires                         | on
//   -------------------------------+-------------------------------+----------------------------
//   Down                           | onPointerDown                 | down target
//   Move, not yet farther than     | nothing                       |
//     dragThreshold() from press   |                               |
//   Move, first time farther       | onDragBegin, then onDrag      | drag target (if any)
//   Move while dragging            | onDrag                        | drag target, even when the
//                                  |                               |   pointer is outside it
//   Up                             | onPointerUp                   | up target
//                                  | onTap, if no drag began and   | tap target
//                                  |   the tap target of the       |
//                                  |   element under the release   |
//                                  |   is the same one             |
//                                  | onDragEnd, if a drag began    | drag target
//
// More rules:
//   - A Move to the same position fires nothing; an Up at a new position is
//     first handled as a Move there.
//   - Without a drag target no drag begins: the press may wander and still
//     taps when it lifts over the same tap target.
//   - Every component of the target node that implements the interface gets
//     the call, in component order, each re-checked (alive, active, enabled)
//     just before its call. A destroyed or disabled target gets nothing.
//     Handlers may destroy any node (the pressed one too) or load a scene.
//   - A Button runs its actions only if it acceptsTaps() (interactable, and no
//     fade group above it says otherwise).
//   - Down while a press is held (its Up was lost): a warning, then the old
//     press ends with its up and drag end but no tap. Up without a press: a
//     warning, ignored. Move without a press: ignored (there is no hover).
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/pointer_handlers.h"

namespace eng {

class Node;
class World;

class EventSystem {
public:
    // Distance in screen points, on a screen 1080 points tall, that a press
    // must move before it drags. A child's finger rolls a few points while it
    // taps; 12 (about 1 mm on a phone) keeps those taps while a real drag
    // still starts at once. Scaled with the screen height: see dragThreshold().
    static constexpr float kDragThresholdAt1080 = 12.0f;

    explicit EventSystem(World& world) : world_(world) {}
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Applies this frame's queued pointer events in order and delivers them.
    void process();
    // The drag threshold on the current screen, in screen points.
    float dragThreshold() const;

private:
    struct Press {
        bool active = false;
        bool dragging = false;
        ScreenPoint pressScreen;
        ScreenPoint lastScreen;
        Handle<Node> pressed;
        Handle<Node> upTarget;
        Handle<Node> tapTarget;
        Handle<Node> dragTarget;
    };

    void pointerDown(ScreenPoint screen);
    void pointerMove(ScreenPoint screen);
    void pointerUp(ScreenPoint screen);
    void release(ScreenPoint screen, bool mayTap);
    Node* topmostAt(ScreenPoint screen);
    PointerEventData eventData(ScreenPoint screen, ScreenPoint delta) const;
    template <class Handler>
    void deliver(const Handle<Node>& target, void (Handler::*call)(const PointerEventData&), ScreenPoint screen,
                 ScreenPoint delta);

    World& world_;
    Press press_;
    DrawList drawList_;
    std::vector<Node*> hits_;
};

}  // namespace eng
