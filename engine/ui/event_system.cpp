// UI event system: press, drag and release handling over the UI ray cast.
#include "engine/ui/event_system.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/input/pointer.h"
#include "engine/scene/world.h"
#include "engine/ui/raycast.h"

namespace eng {
namespace {

// True when the component is live and implements one of the Handlers.
template <class... Handlers>
bool handles(const Component* c) {
    // A null component answers false, so the result of a dead handle can be passed in unchecked.
    // With several Handlers, implementing one of them is enough.
    return c && c->isActiveAndEnabled() && (dynamic_cast<const Handlers*>(c) || ...);
}

// `from` or its nearest ancestor with a live component implementing one of the Handlers.
template <class... Handlers>
Node* nearestHandler(Node* from) {
    for (Node* n = from; n; n = n->parent())
        for (size_t i = 0; i < n->componentCount(); ++i)
            if (handles<Handlers...>(n->component(i))) return n;
    return nullptr;
}

}  // namespace

void EventSystem::process() {
    Pointer& pointer = world_.pointer();
    pointer.beginFrame();
    // Handlers may queue more events: those go to the next frame, not into this list.
    const std::vector<PointerEvent>& events = pointer.frameEvents();
    for (size_t i = 0; i < events.size(); ++i) {
        PointerEvent e = events[i];
        // Applied one event at a time, just before its handlers run, so the pointer never runs
        // ahead of the event being delivered.
        pointer.apply(e);
        switch (e.kind) {
            case PointerEvent::Kind::Down: pointerDown(e.screen); break;
            case PointerEvent::Kind::Move: pointerMove(e.screen); break;
            case PointerEvent::Kind::Up: pointerUp(e.screen); break;
        }
    }
}

float EventSystem::dragThreshold() const {
    // A screen 2160 points tall gives 12 * 2160 / 1080 = 24 points, one 720 tall gives 8.
    return kDragThresholdAt1080 * static_cast<float>(world_.camera().screenHeight()) / 1080.0f;
}

void EventSystem::pointerDown(ScreenPoint screen) {
    if (press_.active) {
        log::warning("pointer went down again without going up; ending the earlier press without a tap");
        // The lost Up has no position of its own, so the last known one stands in. This must come
        // before the ray cast below, since the handlers it calls may change what lies under the
        // new press.
        release(press_.lastScreen, false);
    }
    Node* hit = topmostAt(screen);
    press_ = {};
    press_.active = true;
    press_.pressScreen = press_.lastScreen = screen;
    press_.pressed = hit;
    press_.upTarget = nearestHandler<PointerUpHandler>(hit);
    press_.tapTarget = nearestHandler<TapHandler>(hit);
    press_.dragTarget = nearestHandler<DragBeginHandler, DragHandler, DragEndHandler>(hit);
    // Delivered last because eventData() reads press_, and because the handler may destroy the hit
    // node. The down target isn't stored, as nothing needs it after this call.
    deliver(Handle<Node>(nearestHandler<PointerDownHandler>(hit)), &PointerDownHandler::onPointerDown, screen, {});
}

void EventSystem::pointerMove(ScreenPoint screen) {
    if (!press_.active || screen == press_.lastScreen) return;
    // Taken before lastScreen is overwritten, or it would always be zero.
    ScreenPoint delta = screen - press_.lastScreen;
    press_.lastScreen = screen;
    // Measured from the press point, not from the last event, so small steps add up: on a
    // 1080-point screen, moves of 5 points in one direction reach 5, 10, then 15, and the third
    // starts the drag. Exactly 12 does not.
    if (!press_.dragging && press_.dragTarget && (screen - press_.pressScreen).length() > dragThreshold()) {
        press_.dragging = true;
        deliver(press_.dragTarget, &DragBeginHandler::onDragBegin, screen, delta);
    }
    // Not an else: the move that begins a drag also fires onDrag, with the same delta. That delta
    // is only the latest step, so the distance covered before the drag began is not in it.
    if (press_.dragging) deliver(press_.dragTarget, &DragHandler::onDrag, screen, delta);
}

void EventSystem::pointerUp(ScreenPoint screen) {
    if (!press_.active) {
        log::warning("pointer went up without going down; ignored");
        return;
    }
    // This last move can still begin a drag, which then rules out the tap in release().
    pointerMove(screen);
    release(screen, true);
}

void EventSystem::release(ScreenPoint screen, bool mayTap) {
    deliver(press_.upTarget, &PointerUpHandler::onPointerUp, screen, {});
    // Looked up after the up handlers ran: they may have changed what lies here.
    if (mayTap && !press_.dragging && press_.tapTarget &&
        nearestHandler<TapHandler>(topmostAt(screen)) == press_.tapTarget.get())
        deliver(press_.tapTarget, &TapHandler::onTap, screen, {});
    if (press_.dragging) deliver(press_.dragTarget, &DragEndHandler::onDragEnd, screen, {});
    // Cleared only now, since each deliver() above still reads the press point and pressed node
    // from press_.
    press_ = {};
}

Node* EventSystem::topmostAt(ScreenPoint screen) {
    raycastUI(world_, screen, drawList_, hits_);
    return hits_.empty() ? nullptr : hits_.front();
}

PointerEventData EventSystem::eventData(ScreenPoint screen, ScreenPoint delta) const {
    PointerEventData e;
    e.screen = screen;
    e.pressScreen = press_.pressScreen;
    e.delta = delta;
    e.world = world_.camera().screenToWorld(screen);
    // Null once the pressed node has been destroyed, so handlers must check it.
    e.hit = press_.pressed.get();
    return e;
}

template <class Handler>
void EventSystem::deliver(const Handle<Node>& target, void (Handler::*call)(const PointerEventData&), ScreenPoint screen,
                          ScreenPoint delta) {
    Node* node = target.get();
    if (!node) return;
    // Handles, not pointers: any call may destroy the node or its components.
    std::vector<Handle<Component>> receivers;
    // The receivers are gathered before the first call, so a component that a handler adds to the
    // node does not get this event.
    for (size_t i = 0; i < node->componentCount(); ++i)
        if (handles<Handler>(node->component(i))) receivers.emplace_back(node->component(i));
    for (const Handle<Component>& receiver : receivers) {
        Component* c = receiver.get();
        if (!handles<Handler>(c)) continue;
        (dynamic_cast<Handler*>(c)->*call)(eventData(screen, delta));
    }
}

}  // namespace eng
