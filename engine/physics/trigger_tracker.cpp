// Trigger enter, stay and exit calls from the difference of two sorted pair lists.
#include "engine/physics/trigger_tracker.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/box_collider.h"
#include "engine/physics/trigger_handler.h"
#include "engine/scene/node.h"

namespace eng {
namespace {

// Each tick's overlaps are put in one fixed form (smaller id first, sorted, no repeats) and merged
// with the list kept from the tick before. A pair found only in the old list becomes an exit, one
// only in the new list an enter, one in both a stay. The calls are queued during the merge and
// made after the new list is stored, and the colliders are looked up through their handles again
// before each call.
enum class Phase { Enter, Stay, Exit };

// Sorts by index first, then by generation, so two ids that share an index still get different
// keys.
uint64_t key(ObjectId id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }

ColliderPair ordered(ColliderPair p) {
    if (key(p.b.id()) < key(p.a.id())) std::swap(p.a, p.b);
    return p;
}

bool before(const ColliderPair& x, const ColliderPair& y) {
    return std::tuple(key(x.a.id()), key(x.b.id())) < std::tuple(key(y.a.id()), key(y.b.id()));
}

bool same(const ColliderPair& x, const ColliderPair& y) { return x.a == y.a && x.b == y.b; }

void call(TriggerHandler& handler, Phase phase, const Contact& contact) {
    switch (phase) {
        case Phase::Enter: handler.onTriggerEnter(contact); break;
        case Phase::Stay: handler.onTriggerStay(contact); break;
        case Phase::Exit: handler.onTriggerExit(contact); break;
    }
}

// True while both colliders are still in the physics world.
bool bothLive(const Handle<BoxCollider>& x, const Handle<BoxCollider>& y) {
    BoxCollider* cx = x.get();
    BoxCollider* cy = y.get();
    return cx && cy && cx->inWorld() && cy->inWorld();
}

// Calls the handlers on `self`'s node about `other`, while both colliders last.
void deliver(Phase phase, const Handle<BoxCollider>& self, const Handle<BoxCollider>& other) {
    if (!bothLive(self, other)) return;
    BoxCollider* me = self.get();
    BoxCollider* them = other.get();
    Contact contact{Handle<Node>(&them->node()), them->node().tag(), other};
    Node& node = me->node();
    std::vector<Handle<Component>> handlers;
    for (size_t i = 0; i < node.componentCount(); ++i) {
        Component* c = node.component(i);
        // Handles are gathered before the first call, since a handler may add or remove components
        // and shift the indexes this loop relies on.
        if (c->isActiveAndEnabled() && dynamic_cast<TriggerHandler*>(c)) handlers.emplace_back(c);
    }
    for (const auto& h : handlers) {
        Component* c = h.get();
        // Checked anew for each handler: the one before it may have destroyed or disabled this
        // component, or taken a collider out of the world.
        if (!c || !c->isActiveAndEnabled() || !bothLive(self, other)) continue;
        call(*dynamic_cast<TriggerHandler*>(c), phase, contact);
    }
}

void deliverBothWays(Phase phase, const ColliderPair& pair) {
    deliver(phase, pair.a, pair.b);
    deliver(phase, pair.b, pair.a);
}

}  // namespace

void TriggerTracker::update(std::vector<ColliderPair> overlapping) {
    for (auto& p : overlapping) p = ordered(p);
    std::sort(overlapping.begin(), overlapping.end(), before);
    overlapping.erase(std::unique(overlapping.begin(), overlapping.end(), same), overlapping.end());

    // Walk both sorted lists at once; the calls go after, as they may change anything.
    std::vector<std::pair<Phase, ColliderPair>> calls;
    size_t i = 0, j = 0;
    while (i < current_.size() || j < overlapping.size()) {
        // With A, B in the old list and B, C in the new: A exits, B stays, C enters.
        if (j == overlapping.size() || (i < current_.size() && before(current_[i], overlapping[j]))) {
            calls.emplace_back(Phase::Exit, current_[i++]);
        } else if (i == current_.size() || before(overlapping[j], current_[i])) {
            calls.emplace_back(Phase::Enter, overlapping[j++]);
        } else {
            // Neither pair sorts before the other, so they are the same one and both indexes
            // advance.
            calls.emplace_back(Phase::Stay, overlapping[j++]);
            ++i;
        }
    }
    current_ = std::move(overlapping);
    for (const auto& [phase, pair] : calls) deliverBothWays(phase, pair);
}

void TriggerTracker::forget(ObjectId collider) {
    // Calls already queued in update() are copies and stay queued; deliver() drops them once the
    // collider is out of the world.
    std::erase_if(current_, [collider](const ColliderPair& p) { return p.a.id() == collider || p.b.id() == collider; });
}

}  // namespace eng
