// The template field loader: JSON values onto declared fields.
#include "engine/resources/json_field_loader.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/resources/json_values.h"
#include "engine/resources/resource_store.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace eng {

using namespace json_values;

JsonFieldLoader::JsonFieldLoader(const nlohmann::json& object, Node& root, JsonPlace place)
    : object_(object), root_(root), place_(std::move(place)) {}

// The component calls back into the overloads below, each of which notes its name through take.
// Only after that visit is declared_ complete, so the search for unknown keys has to come second.
// Unknown keys are warnings and do not count in the returned number of errors.
int JsonFieldLoader::load(Component& component) {
    component.fields(*this);
    for (auto& [key, value] : object_.items()) {
        // "type" is accepted in the object without being a declared field.
        if (key == "type" || std::find(declared_.begin(), declared_.end(), key) != declared_.end()) continue;
        log::warning((place_ / key).say("not a field of " + std::string(component.typeName()) + "; ignored"));
    }
    return errors_;
}

// The name is noted even when the key is absent or its value turns out bad, so load never calls a
// declared field unknown. A null pointer means the key is absent and the field keeps its value; a
// JSON null is a value like any other and is returned.
const nlohmann::json* JsonFieldLoader::take(std::string_view name) {
    declared_.emplace_back(name);
    auto it = object_.find(name);
    return it == object_.end() ? nullptr : &*it;
}

// Item 2 of "points" is reported as "points[2]" below the component's place.
JsonPlace JsonFieldLoader::itemPlace(std::string_view name, size_t index) const {
    return place_ / (std::string(name) + "[" + std::to_string(index) + "]");
}

void JsonFieldLoader::error(const JsonPlace& at, std::string_view what) {
    log::error(at.say(what));
    ++errors_;
}

// The field is written only after the whole value has been read, so a mismatch costs one error and
// leaves the earlier value in place.
template <class T, class Read>
void JsonFieldLoader::loadValue(std::string_view name, T& value, std::string_view expected, Read read) {
    const nlohmann::json* v = take(name);
    if (!v) return;
    if (auto parsed = read(*v))
        value = *parsed;
    else
        error(place_ / name, mismatch(expected, *v));
}

template <class T, class Read>
void JsonFieldLoader::loadList(std::string_view name, std::vector<T>& value, std::string_view expected, Read read) {
    const nlohmann::json* v = take(name);
    if (!v) return;
    if (!v->is_array()) return error(place_ / name, mismatch("an array", *v));
    // Items are gathered aside and moved in at the end, so one bad item leaves the whole field
    // unchanged. For integers, [1, "a", 3] reports item 1 and stops there: one error, with neither
    // 1 nor 3 stored. An empty array does empty the field.
    std::vector<T> items;
    for (size_t i = 0; i < v->size(); ++i) {
        auto item = read((*v)[i]);
        if (!item) return error(itemPlace(name, i), mismatch(expected, (*v)[i]));
        items.push_back(*item);
    }
    value = std::move(items);
}

void JsonFieldLoader::operator()(std::string_view name, bool& value) { loadValue(name, value, "a boolean", readBool); }
void JsonFieldLoader::operator()(std::string_view name, int& value) { loadValue(name, value, "an integer", readInt); }
void JsonFieldLoader::operator()(std::string_view name, float& value) { loadValue(name, value, "a number", readFloat); }
void JsonFieldLoader::operator()(std::string_view name, std::string& value) {
    loadValue(name, value, "a string", readString);
}
void JsonFieldLoader::operator()(std::string_view name, Vec2& value) { loadValue(name, value, "[x, y]", readVec2); }
void JsonFieldLoader::operator()(std::string_view name, Vec3& value) {
    loadValue(name, value, "[x, y] or [x, y, z]", readVec3);
}
void JsonFieldLoader::operator()(std::string_view name, Color& value) {
    loadValue(name, value, "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])", readColor);
}
void JsonFieldLoader::operator()(std::string_view name, std::vector<int>& value) {
    loadList(name, value, "an integer", readInt);
}
void JsonFieldLoader::operator()(std::string_view name, std::vector<float>& value) {
    loadList(name, value, "a number", readFloat);
}
void JsonFieldLoader::operator()(std::string_view name, std::vector<std::string>& value) {
    loadList(name, value, "a string", readString);
}
void JsonFieldLoader::operator()(std::string_view name, std::vector<Vec3>& value) {
    loadList(name, value, "[x, y] or [x, y, z]", readVec3);
}

// ---- sprites

bool JsonFieldLoader::loadSprite(const JsonPlace& at, const nlohmann::json& v, SpritePtr& sprite) {
    // An explicit null clears the sprite, unlike a key left out, which keeps it.
    if (v.is_null()) {
        sprite = nullptr;
        return true;
    }
    if (!v.is_string()) {
        error(at, mismatch("a sprite path or null", v));
        return false;
    }
    const auto& path = v.get_ref<const std::string&>();
    // Assigned before the check, so a path that yields no sprite replaces the earlier one with
    // null. That is a warning and still returns true: the load goes on and the error count stays
    // the same.
    sprite = ResourceStore::instance().sprite(path);
    if (!sprite) log::warning(at.say("no sprite \"" + path + "\"; left empty"));
    return true;
}

void JsonFieldLoader::operator()(std::string_view name, SpritePtr& value) {
    if (const nlohmann::json* v = take(name)) loadSprite(place_ / name, *v, value);
}

void JsonFieldLoader::operator()(std::string_view name, std::vector<SpritePtr>& value) {
    const nlohmann::json* v = take(name);
    if (!v) return;
    if (!v->is_array()) return error(place_ / name, mismatch("an array", *v));
    // Slots start out null and are filled by index, so a null or a sprite not found keeps its
    // place in the list. Only an item of the wrong JSON type gives up the list, and then the field
    // keeps its old sprites.
    std::vector<SpritePtr> sprites(v->size());
    for (size_t i = 0; i < v->size(); ++i)
        if (!loadSprite(itemPlace(name, i), (*v)[i], sprites[i])) return;
    value = std::move(sprites);
}

// ---- references

bool JsonFieldLoader::resolve(const JsonPlace& at, const nlohmann::json& v, ComponentPicker picker, Object*& out) {
    if (v.is_null()) {
        out = nullptr;
        return true;
    }
    if (!v.is_string()) {
        error(at, mismatch("a node path or null", v));
        return false;
    }
    const auto& path = v.get_ref<const std::string&>();
    Node* node = root_.find(path);
    // Finding a node is not enough: it must be the template root or lie below it, so a path cannot
    // tie the template to the rest of the scene. The world's scene root is refused even when it is
    // the root given to this loader.
    bool inside = node && (node == &root_ || node->isDescendantOf(&root_)) && node != &root_.world().sceneRoot();
    if (!inside) {
        error(at, "no node at \"" + path + "\" under the template root");
        return false;
    }
    // Without a picker the field refers to the node itself; with one, to the component the picker
    // finds on that node. `out` is written only on success or for null, so a failed path leaves
    // the earlier reference.
    if (!picker) {
        out = node;
        return true;
    }
    Component* component = picker(*node);
    if (!component) {
        error(at, "node \"" + path + "\" has no component of the field's type");
        return false;
    }
    out = component;
    return true;
}

// The id is not used: the result goes straight into the assigned pointer.
void JsonFieldLoader::reference(std::string_view name, ObjectId, Object*& assigned, ComponentPicker picker) {
    if (const nlohmann::json* v = take(name)) resolve(place_ / name, *v, picker, assigned);
}

void JsonFieldLoader::referenceList(std::string_view name, RefList& list, ComponentPicker picker) {
    const nlohmann::json* v = take(name);
    if (!v) return;
    if (!v->is_array()) return error(place_ / name, mismatch("an array of node paths", *v));
    // Every path is resolved before the list is touched, so one bad path leaves the old list
    // whole. A null item is allowed and becomes an empty slot.
    std::vector<Object*> targets(v->size());
    for (size_t i = 0; i < v->size(); ++i)
        if (!resolve(itemPlace(name, i), (*v)[i], picker, targets[i])) return;
    list.resize(targets.size());
    for (size_t i = 0; i < targets.size(); ++i) list.set(i, targets[i]);
}

// A path that resolves nowhere has been reported already; this catches the key left out or null.
void JsonFieldLoader::requiredReference(std::string_view name, bool isSet) {
    // Looks the key up directly because this is a check, not a load: take would note the name a
    // second time. When isSet is true nothing is reported, even with the key left out.
    auto given = object_.find(name);
    if (!isSet && (given == object_.end() || given->is_null()))
        error(place_ / name, "is required: give it the path of a node in the template");
}

}  // namespace eng
