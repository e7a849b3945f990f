// Scene and field dumps.
#include "engine/automation/dump.h"

#include "engine/scene/fields.h"
#include "engine/resources/sprite.h"
#include "engine/scene/world.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"

namespace eng {
namespace {

using nlohmann::json;

json toJson(Vec2 v) { return json::array({v.x, v.y}); }
json toJson(Vec3 v) { return json::array({v.x, v.y, v.z}); }
json toJson(Color c) { return json::array({c.r, c.g, c.b, c.a}); }
json toJson(const SpritePtr& s) { return s ? json(s->resourcePath()) : json(nullptr); }
json toJson(const std::string& s) { return s; }
json toJson(float v) { return v; }
json toJson(int v) { return v; }
// Needed beside the int overload: without it a bool would be promoted to int and written as 1 or 0
// instead of true or false.
json toJson(bool v) { return v; }

// Converts each item with the overload for its type, so a null sprite in a list stays as a null
// entry. Those overloads must stay above this template: for item types such as int or std::string,
// one declared later would not be found.
template <class T>
json toJson(const std::vector<T>& list) {
    json out = json::array();
    for (const T& item : list) out.push_back(toJson(item));
    return out;
}

// A node as its path, a component as { "node": path, "type": name }; none as null.
json referenceJson(ObjectId id, ComponentPicker picker) {
    // An id that no longer resolves to an object is written as null, the same as a reference that
    // was never set.
    Object* target = ObjectRegistry::instance().resolve(id);
    if (!target) return nullptr;
    // The picker tells the two kinds of reference apart: without one the target must be a Node,
    // with one a Component. The static casts rely on that and check nothing.
    if (!picker) return static_cast<Node*>(target)->path();
    auto* component = static_cast<Component*>(target);
    return {{"node", component->node().path()}, {"type", std::string(component->typeName())}};
}

// Writes every declared field into a JSON object.
class Dumper final : public Fields {
public:
    // Filled by the calls that Component::fields makes, one key per declared name; a name declared
    // twice keeps the later value. The overrides take mutable references because Fields asks for
    // them, but here the values are only read.
    json out = json::object();

    void operator()(std::string_view name, bool& v) override { put(name, v); }
    void operator()(std::string_view name, int& v) override { put(name, v); }
    void operator()(std::string_view name, float& v) override { put(name, v); }
    void operator()(std::string_view name, std::string& v) override { put(name, v); }
    void operator()(std::string_view name, Vec2& v) override { put(name, v); }
    void operator()(std::string_view name, Vec3& v) override { put(name, v); }
    void operator()(std::string_view name, Color& v) override { put(name, v); }
    void operator()(std::string_view name, SpritePtr& v) override { put(name, v); }
    void operator()(std::string_view name, std::vector<int>& v) override { put(name, v); }
    void operator()(std::string_view name, std::vector<float>& v) override { put(name, v); }
    void operator()(std::string_view name, std::vector<std::string>& v) override { put(name, v); }
    void operator()(std::string_view name, std::vector<Vec3>& v) override { put(name, v); }
    void operator()(std::string_view name, std::vector<SpritePtr>& v) override { put(name, v); }
    // Only the current id is used; the Object*& argument is never written, so a dump does not
    // change the reference.
    void reference(std::string_view name, ObjectId current, Object*&, ComponentPicker picker) override {
        out[std::string(name)] = referenceJson(current, picker);
    }
    void referenceList(std::string_view name, RefList& list, ComponentPicker picker) override {
        json items = json::array();
        // Entries that do not resolve are kept as null, so index i in the dump is index i in the
        // list.
        for (size_t i = 0; i < list.size(); ++i) items.push_back(referenceJson(list.get(i), picker));
        out[std::string(name)] = std::move(items);
    }

private:
    template <class T>
    void put(std::string_view name, const T& value) {
        out[std::string(name)] = toJson(value);
    }
};

// An image with alpha 0.5 in groups that come to 0.4 gives 0.2; a node without an image gives 0.4.
float nodeAlpha(const Node& node, const Image* image) {
    float group = groupAlpha(node);
    return image ? image->alpha() * group : group;
}

}  // namespace

json dumpFields(Component& component) {
    Dumper dumper;
    component.fields(dumper);
    // A member of a local is not moved on return by itself, so without std::move the whole JSON
    // tree would be copied.
    return std::move(dumper.out);
}

json dumpNodeItself(const Node& node) {
    const Image* image = node.getComponent<Image>();
    json components = json::array();
    for (size_t i = 0; i < node.componentCount(); ++i) {
        Component* c = node.component(i);
        // Components that are no longer alive are left out, so positions in this array can differ
        // from the node's component indices.
        if (c->alive()) components.push_back({{"type", std::string(c->typeName())}, {"fields", dumpFields(*c)}});
    }
    return {{"name", node.name()},
            {"path", node.path()},
            {"active", node.activeSelf()},
            {"localPosition", toJson(node.localPosition())},
            {"worldPosition", toJson(node.position())},
            {"alpha", nodeAlpha(node, image)},
            {"sprite", toJson(image ? image->sprite : nullptr)},
            {"components", std::move(components)}};
}

// Walks depth first and keeps child order. Inactive children are included as well; their "active"
// value tells them apart.
json dumpNode(const Node& node) {
    json out = dumpNodeItself(node);
    json children = json::array();
    for (size_t i = 0; i < node.childCount(); ++i) children.push_back(dumpNode(*node.child(i)));
    out["children"] = std::move(children);
    return out;
}

json dumpWorld(World& world) {
    json out = json::array();
    // The two roots get no entry of their own, and nothing in the array marks which root a node
    // came from.
    for (Node* root : {&world.sceneRoot(), &world.persistentRoot()})
        for (size_t i = 0; i < root->childCount(); ++i) out.push_back(dumpNode(*root->child(i)));
    return out;
}

}  // namespace eng
