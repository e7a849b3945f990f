// Interfaces a component implements to hear the pointer. The event system
// delivers each event to the nearest node (the element hit, or its closest
// ancestor) with a component that implements the interface.
#pragma once

#include "engine/base/math.h"

namespace eng {

class Node;

struct PointerEventData {
    ScreenPoint screen;       // where the pointer is now
    ScreenPoint pressScreen;  // where it went down
    ScreenPoint delta;        // movement since the last event
    Vec2 world;         // `screen` in world units
    Node* hit = nullptr;  // the topmost element under the pointer when it went down
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEventData& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEventData& e) = 0;
};
// Press and release on the same element without a drag in between.
class TapHandler {
public:
    virtual ~TapHandler() = default;
    virtual void onTap(const PointerEventData& e) = 0;
};
class DragBeginHandler {
public:
    virtual ~DragBeginHandler() = default;
    virtual void onDragBegin(const PointerEventData& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEventData& e) = 0;
};
class DragEndHandler {
public:
    virtual ~DragEndHandler() = default;
    virtual void onDragEnd(const PointerEventData& e) = 0;
};

}  // namespace eng
