// A scene node: name, tag, parent, ordered children, a 2D transform kept as
// 3-vectors (rotation in degrees about z), an active flag and its components.
// Nodes are owned by their parent; the World owns the roots.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"

namespace eng {

class World;

class Node final : public Object {
public:
    Node(World& world, std::string name);
    ~Node() override;

    World& world() const { return *world_; }

    // ---- identity
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    // ---- hierarchy
    // The parent node; null for the top-level nodes of a scene.
    Node* parent() const { return parent_ && !parent_->worldRoot_ ? parent_ : nullptr; }
    size_t childCount() const { return children_.size(); }
    Node* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    // Position among the parent's children, or -1 without a parent.
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(static_cast<int>(parent_ ? parent_->childCount() : 0) - 1); }
    // Moves this node under `parent` (at the end). keepWorld keeps its place on screen.
    void setParent(Node* parent, bool keepWorld = true);
    // Descendant by relative path such as "menMask/rightDoor"; inactive ones too.
    Node* find(std::string_view path) const;
    // Path from the root of the tree, "Canvas/panelHolder/Hind(Clone)".
    std::string path() const;
    bool isDescendantOf(const Node* ancestor) const;

    // ---- transform (layout units for local values under a canvas)
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Vec3 localRotation() const { return localRotation_; }  // euler degrees; z is the 2D angle
    void setLocalRotation(Vec3 r);
    void setLocalRotationZ(float degrees) { setLocalRotation({localRotation_.x, localRotation_.y, degrees}); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);

    Vec3 position() const;  // world position; z is carried through unchanged
    void setPosition(Vec3 world);
    float rotation() const;  // world angle about z in degrees
    void setRotation(float worldDegrees);
    Vec3 lossyScale() const;  // world scale (product of the chain)
    const Affine& worldMatrix() const;
    Affine localMatrix() const;

    // ---- activity
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // ---- motion
    // The node and its subtree move on their own, with no play behind it (a drifting
    // cloud, a breathing button): a window shows such motion at a gentle frame rate.
    bool ambientMotion() const { return ambientMotion_; }
    void setAmbientMotion(bool ambient) { ambientMotion_ = ambient; }

    // ---- components
    template <class T, class... Args>
    T* addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // Searches this node and its descendants, depth first; active ones only unless asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // Searches this node and its ancestors.
    template <class T>
    T* getComponentInParent() const;
    size_t componentCount() const { return components_.size(); }
    Component* component(size_t i) const { return i < components_.size() ? components_[i].get() : nullptr; }
    // Adds a component made elsewhere (templates); runs its creation step unless deferred.
    Component* attach(std::unique_ptr<Component> component, bool runCreate = true);

    // Defers freeing to the end of the frame; the node is gone for every look-up at once.
    void destroy();

private:
    friend class World;
    friend class Component;
    void markDirty();
    void refreshActiveInHierarchy(bool parentActive);
    std::unique_ptr<Node> detachChild(Node* child);
    void markSubtreeDestroyed();
    void runDestroySteps();
    void setWorldRecursive(World* world);

    World* world_;
    std::string name_;
    std::string tag_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{};
    Vec3 localRotation_{};
    Vec3 localScale_{1, 1, 1};
    mutable Affine world_matrix_;
    mutable bool world_dirty_ = true;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool worldRoot_ = false;
    bool ambientMotion_ = false;
};

// ---- template definitions

namespace detail {
// Whether `c` is a T. Final component types compare their registry names,
// which is much cheaper than dynamic_cast on the draw and ray-cast paths.
template <class T>
T* asComponent(Component* c) {
    if constexpr (std::is_final_v<T> && requires { T::kTypeName; }) {
        return c->typeName() == T::kTypeName ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}
template <class T>
const T* asComponent(const Component* c) {
    return asComponent<T>(const_cast<Component*>(c));
}
}  // namespace detail

template <class T, class... Args>
T* Node::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Node::getComponent() const {
    for (auto& c : components_)
        if (c->alive())
            if (auto* t = detail::asComponent<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Node::getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (c->alive())
            if (auto* t = detail::asComponent<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* Node::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (auto& child : children_)
        if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Node::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (auto& child : children_)
        for (T* t : child->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* Node::getComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_)
        if (T* t = n->getComponent<T>()) return t;
    return nullptr;
}

template <class T>
ComponentPicker Fields::pickerFor() {
    if constexpr (std::is_same_v<T, Node>) {
        return nullptr;
    } else {
        return [](Node& n) -> Component* { return n.getComponent<T>(); };
    }
}

}  // namespace eng
