// The world's look-ups, deferred destruction and scene loads (its making and
// its frame, which reach the floors above the scene, are in engine/world_assembly.cpp).
#include "engine/scene/world.h"

#include <algorithm>

namespace eng {
// Live worlds, newest last; current() is the newest, whatever order they go in.
std::vector<World*>& World::liveWorlds() {
    // Built on the first call, so the list is ready however early in start-up a caller reaches it.
    static std::vector<World*> worlds;
    return worlds;
}

World* World::current() { return liveWorlds().empty() ? nullptr : liveWorlds().back(); }

void World::record(std::string type, nlohmann::json fields) {
    events_.record(clock_.time(), std::move(type), std::move(fields));
}

// ---- nodes

Node* World::createNode(std::string name, Node* parent) {
    // Without a parent the hidden scene root becomes the owner, so `owner` is set in both cases.
    // The node ends up owned by its parent's child list and the caller gets a borrowed pointer.
    Node* owner = parent ? parent : sceneRoot_.get();
    auto node = std::make_unique<Node>(*this, std::move(name));
    Node* raw = node.get();
    raw->parent_ = owner;
    // The cached flag is copied here because collectActive relies on it: a node made under an
    // inactive parent has to start out hidden from the active look-ups.
    raw->activeInHierarchy_ = owner->activeInHierarchy_;
    owner->children_.push_back(std::move(node));
    return raw;
}

void World::markPersistent(Node* node) {
    if (!node || !node->alive()) return;
    // A top-level node's parent() is null although its parent_ points at one of the two roots. The
    // climb therefore stops at the top-level node, and parent_ then tells which root holds it.
    // Marking "Canvas/panel" moves Canvas with everything under it.
    Node* top = node;
    while (top->parent()) top = top->parent();
    if (top->parent_ == persistentRoot_.get()) return;
    top->setParent(persistentRoot_.get(), true);
}

void World::forEachTopLevel(const std::function<bool(Node&)>& visit) const {
    // Scene nodes come before persistent ones, so a first-match search prefers the loaded scene. A
    // true result from `visit` ends both loops.
    for (Node* root : {sceneRoot_.get(), persistentRoot_.get()})
        for (size_t i = 0; i < root->childCount(); ++i)
            if (visit(*root->child(i))) return;
}

// Visits parents before children, in child order. An inactive node cuts off its whole subtree, and
// `stop` is shared through the recursion so one match unwinds every level.
void detail::collectActive(Node& node, const std::function<bool(Node&)>& visit, bool& stop) {
    if (stop || !node.activeInHierarchy()) return;
    if (visit(node)) {
        stop = true;
        return;
    }
    for (size_t i = 0; i < node.childCount() && !stop; ++i) collectActive(*node.child(i), visit, stop);
}

Node* World::findByName(std::string_view name) const {
    Node* found = nullptr;
    bool stop = false;
    forEachTopLevel([&](Node& top) {
        detail::collectActive(top, [&](Node& n) {
            if (n.name() != name) return false;
            found = &n;
            return true;
        }, stop);
        return stop;
    });
    return found;
}

Node* World::findByPath(std::string_view path) const {
    // The path can resolve to the hidden root itself; that gives null, so a root is not handed out
    // as a result.
    if (Node* n = sceneRoot_->find(path)) return n != sceneRoot_.get() ? n : nullptr;
    if (Node* n = persistentRoot_->find(path)) return n != persistentRoot_.get() ? n : nullptr;
    return nullptr;
}

Node* World::findWithTag(std::string_view tag) const {
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Node*> World::findAllWithTag(std::string_view tag) const {
    std::vector<Node*> out;
    bool stop = false;
    forEachTopLevel([&](Node& top) {
        detail::collectActive(top, [&](Node& n) {
            if (n.compareTag(tag)) out.push_back(&n);
            // Returning false keeps `stop` false, so the walk covers every active node and the
            // matches stay in visiting order, which findWithTag relies on for its front().
            return false;
        }, stop);
        return false;
    });
    return out;
}

// ---- frame (World::frame and physicsPhase: engine/world_assembly.cpp)

void World::framePhase(float dt) {
    // First-frame steps of everything that has not started, then the ticks.
    // Components added during this phase start and tick from the next frame.
    size_t n = components_.size();
    // Goes by index up to a fixed count, because onStart may register components and make the
    // vector reallocate. A component that is inactive now stays unstarted and gets its first step
    // in the first frame that finds it active.
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c->started_ && c->created_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->onStart();
        }
    }
    for (size_t i = 0; i < n; ++i) {
        // Checked again rather than remembered from the loop above, since a start step may have
        // disabled or destroyed this component.
        Component* c = components_[i];
        if (c->started_ && c->isActiveAndEnabled()) c->onFrame(dt);
    }
}

void World::flushDestroyed() {
    // Destruction steps may destroy more: keep going until nothing is left.
    while (!deadNodes_.empty() || !deadComponents_.empty()) {
        std::erase_if(components_, [](Component* c) { return !c->alive(); });
        // The lists are moved out so that whatever the steps below bury lands in fresh lists and
        // is handled by the next round. The clear() calls are needed because a moved-from vector
        // has no guaranteed content.
        auto nodes = std::move(deadNodes_);
        auto comps = std::move(deadComponents_);
        deadNodes_.clear();
        deadComponents_.clear();
        for (auto& c : comps)
            if (!c->destroyStepDone_) {
                // Set before the call, so the destruction step runs at most once even if it leads
                // back here.
                c->destroyStepDone_ = true;
                if (c->created_) c->onDestroy();
            }
        for (auto& node : nodes) node->runDestroySteps();
        // The steps may have ended more components. Their pointers must leave the list while the
        // memory can still be read, before this round's owners go out of scope.
        std::erase_if(components_, [](Component* c) { return !c->alive(); });
        // `nodes` and `comps` free their memory here.
    }
}

// ---- scenes

void World::applySceneLoad() {
    if (pendingScene_ < 0) return;
    // The request is reset before loading, so a loadScene() made during the load is kept for the
    // next call instead of being overwritten.
    int index = std::exchange(pendingScene_, -1);
    loadSceneNow(index);
}

void World::loadSceneNow(int buildIndex) {
    while (sceneRoot_->childCount() > 0) sceneRoot_->child(sceneRoot_->childCount() - 1)->destroy();
    // Runs the old scene's destruction steps before the builder creates anything, so the two
    // scenes do not overlap.
    flushDestroyed();
    sceneIndex_ = buildIndex;
    bool built = sceneBuilder_ && sceneBuilder_(*this, buildIndex);
    sceneBuilt_ = built;
    if (!built) log::error("scene " + std::to_string(buildIndex) + " could not be built");
    record("scene", {{"index", buildIndex}});
    // Components registered by these callbacks are not told about this load. Those destroyed on
    // the way are still in the list and are skipped by alive(). A failed build is announced too.
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
        if (components_[i]->alive()) components_[i]->onSceneLoaded(buildIndex);
}

}  // namespace eng

namespace eng {

void World::notifyAppPause(bool paused) {
    // The count is fixed first, so components added by a callback are not notified. Inactive ones
    // are, since only alive() is tested.
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
        if (components_[i]->alive()) components_[i]->onAppPause(paused);
}

}  // namespace eng
