// What a component implements to hear the trigger overlaps of its node's colliders.
#pragma once

#include <string>

#include "engine/base/object.h"

namespace eng {

class Node;
class BoxCollider;

// One side's view of a trigger overlap: the collider on the other side.
struct Contact {
    Handle<Node> other;                  // the other collider's node; re-check before use
    std::string otherTag;                // that node's tag when the call was made
    Handle<BoxCollider> otherCollider;   // the other collider itself
};

// Trigger calls, made on physics ticks to every active, enabled handler on the
// node of either collider of an overlap where at least one is a trigger:
// enter on the first tick of the overlap, stay on each further tick, exit on
// the first tick after. One of the two must be on a body that is not static.
// A collider that leaves the physics world (disabled,
// destroyed, its node deactivated) ends its overlaps without an exit call.
// Handlers may destroy nodes, their own included.
class TriggerHandler {
public:
    virtual ~TriggerHandler() = default;
    virtual void onTriggerEnter(const Contact&) {}
    virtual void onTriggerStay(const Contact&) {}
    virtual void onTriggerExit(const Contact&) {}
};

}  // namespace eng
