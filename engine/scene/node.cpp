// Scene node: hierarchy, transform with cached world matrix, activity, destruction.
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace eng {

// Keeps a tree in which parents own their children, and derives world transforms and activity from
// it. Changes to local values mark the subtree's cached matrices stale, and worldMatrix() rebuilds
// them on demand. Activity is pushed down at once instead, reaching components through
// updateLiveState(). Destruction has two stages: destroy() marks the subtree dead and buries it in
// the World, and runDestroySteps() runs later, before the memory goes.
Node::Node(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Node::~Node() {
    // Children and components go with their node; their destruction steps ran before.
    components_.clear();
    children_.clear();
}

// ---- hierarchy

int Node::siblingIndex() const {
    if (!parent_) return -1;
    auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    int from = siblingIndex();
    if (from < 0) return;
    // Out-of-range indices are clamped: among four siblings, 9 becomes 3 and -2 becomes 0.
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    // `to` is the final position because the node is taken out first: moving A to 1 in A, B, C
    // leaves B, C and then gives B, A, C.
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

// Ownership passes to the caller; dropping the result frees the whole subtree.
std::unique_ptr<Node> Node::detachChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    auto owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void Node::setParent(Node* parent, bool keepWorld) {
    if (!alive()) return;
    if (!parent) parent = &world_->sceneRoot();
    // A node placed under itself or a descendant would form a cycle. World roots have no parent
    // and stay where they are.
    if (parent == this || parent->isDescendantOf(this) || !parent_) return;
    // Read before detaching, while the old parent chain still defines the world values.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    auto owned = parent_->detachChild(this);
    if (!owned) return;
    parent->children_.push_back(std::move(owned));
    parent_ = parent;
    markDirty();
    if (keepWorld) {
        Vec3 parentScale = parent->lossyScale();
        // A zero parent scale cannot be divided out, so the world value is kept as the local one:
        // world 6 under parent 2 gives 3, under parent 0 gives 6.
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        localRotation_.z = worldRot - parent->rotation();
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        setPosition(worldPos);
    }
    // Done last because it can fire onEnable or onDisable, which then see the node in its new
    // place.
    refreshActiveInHierarchy(parent->activeInHierarchy_);
}

// An empty path returns this node. The search does not backtrack: with two children named "a",
// "a/b" looks only under the first.
Node* Node::find(std::string_view path) const {
    const Node* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // Uses parent_, not parent(), so ".." from a top-level node reaches the world root,
            // and one more gives null.
            at = at->parent_;
            continue;
        }
        const Node* next = nullptr;
        for (auto& c : at->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        at = next;
    }
    return const_cast<Node*>(at);
}

std::string Node::path() const {
    std::string out = name_;
    // parent() is null at a top-level node, which keeps the world root's name out of the path.
    for (const Node* p = parent(); p; p = p->parent()) out = p->name_ + "/" + out;
    return out;
}

bool Node::isDescendantOf(const Node* ancestor) const {
    for (const Node* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

// ---- transform

void Node::markDirty() {
    // A stale node has only stale descendants, since worldMatrix() refreshes ancestors before the
    // node itself, so the walk can stop here.
    if (world_dirty_) return;
    world_dirty_ = true;
    for (auto& c : children_) c->markDirty();
}

void Node::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markDirty();
}
void Node::setLocalRotation(Vec3 r) {
    localRotation_ = r;
    markDirty();
}
void Node::setLocalScale(Vec3 s) {
    localScale_ = s;
    markDirty();
}

Affine Node::localMatrix() const {
    return Affine::trs(localPosition_.xy(), localRotation_.z, localScale_.xy());
}

const Affine& Node::worldMatrix() const {
    if (world_dirty_) {
        // Recursion ends at the nearest ancestor with a fresh matrix, and siblings then reuse
        // their parent's result.
        world_matrix_ = parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
        world_dirty_ = false;
    }
    return world_matrix_;
}

Vec3 Node::position() const {
    Vec2 p = worldMatrix().apply({0, 0});
    float z = localPosition_.z;
    // The matrix is built from x and y only, so z is a plain sum of local values: 1 under 2 under
    // 5 gives 8.
    for (const Node* n = parent_; n; n = n->parent_) z += n->localPosition_.z;
    return {p.x, p.y, z};
}

void Node::setPosition(Vec3 world) {
    if (!parent_) {
        setLocalPosition(world);
        return;
    }
    Vec2 local = parent_->worldMatrix().inverse().apply(world.xy());
    float parentZ = parent_->position().z;
    setLocalPosition({local.x, local.y, world.z - parentZ});
}

float Node::rotation() const {
    float r = localRotation_.z;
    // The sum is not wrapped: 200 under 300 gives 500 degrees.
    for (const Node* n = parent_; n; n = n->parent_) r += n->localRotation_.z;
    return r;
}

void Node::setRotation(float worldDegrees) {
    float parentRot = parent_ ? parent_->rotation() : 0.0f;
    setLocalRotationZ(worldDegrees - parentRot);
}

Vec3 Node::lossyScale() const {
    Vec3 s = localScale_;
    for (const Node* n = parent_; n; n = n->parent_)
        s = {s.x * n->localScale_.x, s.y * n->localScale_.y, s.z * n->localScale_.z};
    return s;
}

// ---- activity

void Node::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent only the flag changes; it takes effect when the parent becomes
    // active.
    refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::refreshActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    bool changed = now != activeInHierarchy_;
    activeInHierarchy_ = now;
    if (!changed) return;
    // Indexed rather than iterated, because a callback may add components and reallocate the
    // vector.
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->alive()) components_[i]->updateLiveState();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActiveInHierarchy(now);
}

// ---- components

Component* Node::attach(std::unique_ptr<Component> component, bool runCreate) {
    Component* c = component.get();
    c->node_ = this;
    components_.push_back(std::move(component));
    // Linked and registered before the creation step, so onCreate can use node() and look-ups.
    world_->registerComponent(c);
    if (runCreate) c->runCreateStep();
    return c;
}

// ---- destruction

void Node::destroy() {
    // World roots have no parent and cannot be destroyed this way; a second call on a dead node
    // does nothing.
    if (!alive() || !parent_) return;
    Node* parent = parent_;
    markSubtreeDestroyed();
    // Disable before detaching so onDisable still sees the hierarchy.
    if (auto owned = parent->detachChild(this)) world_->bury(std::move(owned));
}

void Node::markSubtreeDestroyed() {
    for (auto& c : components_) {
        if (c->live_) {
            c->live_ = false;
            c->onDisable();
        }
        // Marked dead only after onDisable, so handles to the component still resolve inside that
        // callback.
        c->markDestroyed();
    }
    markDestroyed();
    for (auto& child : children_) child->markSubtreeDestroyed();
}

void Node::runDestroySteps() {
    for (auto& c : components_) {
        // The flag is shared with World::flushDestroyed(), so onDestroy runs once whichever gets
        // there first.
        if (c->destroyStepDone_) continue;
        c->destroyStepDone_ = true;
        if (c->created_) c->onDestroy();
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->runDestroySteps();
}

}  // namespace eng
