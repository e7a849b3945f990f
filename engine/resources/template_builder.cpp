// The three-pass template builder.
#include "engine/resources/template_builder.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/json_field_loader.h"
#include "engine/resources/json_values.h"
#include "engine/scene/world.h"
#include "engine/scene/rect_size.h"

namespace eng {
namespace {

using namespace json_values;
using nlohmann::json;

// Keys an override may set; a node entry takes these and the rest.
constexpr std::string_view kOverrideKeys[] = {"name",  "tag",  "active", "position",  "rotation",
                                              "scale", "size", "pivot",  "components"};
// These shape the tree or pick a template, so inside an override they are reported as unknown and
// have no effect.
constexpr std::string_view kEntryOnlyKeys[] = {"children", "template", "base", "overrides"};

std::string lastPart(std::string_view path) {
    size_t slash = path.rfind('/');
    // "UIPanel/DrinksPanel" gives "DrinksPanel"; a path without a slash is returned whole.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The key naming an entry's template: "template" in a child, "base" in a variant.
const char* templateKeyOf(const json& entry) {
    // "template" is looked for first, so it wins when an entry has both.
    for (const char* key : {"template", "base"})
        if (entry.contains(key)) return key;
    return nullptr;
}

// `children[2] "Top"`: the entry's name, else its template, for messages.
std::string entryStep(std::string_view list, const json& entry, size_t index) {
    std::string step = std::string(list) + "[" + std::to_string(index) + "]";
    // buildEntry reports the wrong shape itself; here the step just goes without a name.
    if (!entry.is_object()) return step;
    for (const char* key : {"name", "template"})
        if (auto it = entry.find(key); it != entry.end() && it->is_string())
            return step + " \"" + it->get<std::string>() + "\"";
    return step;
}

// The root counts as within itself, and null counts as outside, so a failed lookup and a node
// elsewhere are refused by the same test.
bool isWithin(const Node* node, const Node& root) { return node && (node == &root || node->isDescendantOf(&root)); }

Component* firstComponentNamed(const Node& node, std::string_view typeName) {
    // Dead components are skipped so that an override does not load fields into one that is going
    // away.
    for (size_t i = 0; i < node.componentCount(); ++i)
        if (Component* c = node.component(i); c->alive() && c->typeName() == typeName) return c;
    return nullptr;
}

void collectComponents(Node& node, std::vector<Handle<Component>>& out) {
    // A node's own components come before those of its children, which gives creation steps their
    // depth-first, parent-first order.
    for (size_t i = 0; i < node.componentCount(); ++i) out.emplace_back(node.component(i));
    for (size_t i = 0; i < node.childCount(); ++i) collectComponents(*node.child(i), out);
}

}  // namespace

void TemplateBuilder::error(const std::string& message) {
    log::error(message);
    // Building goes on after an error so that one attempt reports as many problems as it can;
    // finish() refuses the result if the count is above zero.
    ++errors_;
}

// ---- pass 1: nodes and components

Node* TemplateBuilder::buildTemplate(std::string_view path, Node* parent, const JsonPlace* from) {
    // A nested template's problems are placed at the entry that asked for it; a top-level one has
    // no such entry and uses its own file name.
    JsonPlace here = from ? *from : JsonPlace(std::string(path) + ".json");
    // Compares with the templates still being built, not all those used so far, so siblings may
    // share a template. When A includes B and B includes A, the chain reads "A -> B -> A".
    if (std::find(building_.begin(), building_.end(), path) != building_.end()) {
        std::string chain;
        for (const auto& p : building_) chain += p + " -> ";
        error(here.say("template cycle: " + chain + std::string(path)));
        return nullptr;
    }
    JsonFilePtr file = ResourceStore::instance().json(path);
    if (!file) {
        error(here.say("no template \"" + std::string(path) + "\""));
        return nullptr;
    }
    // The fault lies in the included file, so the message names that file and not the place that
    // includes it.
    if (!file->error.empty()) {
        error(JsonPlace(file->name).say(file->error));
        return nullptr;
    }
    // Jobs keep raw pointers into this JSON until finish(), so the builder must hold the file even
    // if the store's cache is cleared meanwhile.
    files_.push_back(file);
    building_.emplace_back(path);
    // The null root makes the template's top node the root for its own references, wherever the
    // template is nested.
    Node* node = buildEntry(file->value, parent, nullptr, JsonPlace(file->name));
    building_.pop_back();
    // Replaces a name given in the template's file. For a nested template, the including entry's
    // "name" is applied afterwards and wins.
    if (node) node->setName(lastPart(path) + "(Clone)");
    return node;
}

Node* TemplateBuilder::buildEntry(const json& entry, Node* parent, Node* root, const JsonPlace& at) {
    if (!entry.is_object()) {
        error(at.say(mismatch("a node object", entry)));
        return nullptr;
    }
    Node* node = makeNode(entry, parent, at);
    if (!node) return nullptr;
    // Components that a child entry adds to a template instance resolve references from the outer
    // root, while the components inside that template keep their own root.
    Node& refRoot = root ? *root : *node;
    // Overrides come before the entry's own keys, components and children. Their paths therefore
    // see just what the template built, and the entry's own values win where both set the same
    // thing.
    if (auto it = entry.find("overrides"); it != entry.end()) applyOverrides(*node, *it, at);
    if (auto it = entry.find("components"); it != entry.end()) addComponents(*node, *it, refRoot, at);
    applyNodeKeys(*node, entry, at);
    applyRectShorthand(*node, entry, refRoot, at);
    if (auto it = entry.find("children"); it != entry.end()) buildList(*it, "children", node, &refRoot, at);
    // Unknown keys are warnings, so this leaves the error count alone.
    warnUnknownKeys(entry, /*isOverride=*/false, at);
    return node;
}

// A plain node, or the instance of the entry's template.
Node* TemplateBuilder::makeNode(const json& entry, Node* parent, const JsonPlace& at) {
    const char* key = templateKeyOf(entry);
    // "Node" stays as the name unless the entry has a "name" key.
    if (!key) return world_.createNode("Node", parent);
    const json& path = entry[key];
    if (!path.is_string()) {
        error((at / key).say(mismatch("a template path", path)));
        return nullptr;
    }
    return buildTemplate(path.get_ref<const std::string&>(), parent, &at);
}

void TemplateBuilder::applyNodeKeys(Node& node, const json& entry, const JsonPlace& at) {
    auto apply = [&](const char* key, auto read, std::string_view expected, auto set) {
        // A missing key leaves the node as it is, which lets an entry change one part of a
        // template instance and keep the rest. A value of the wrong shape is counted as an error
        // and the remaining keys are still applied.
        auto it = entry.find(key);
        if (it == entry.end()) return;
        if (auto value = read(*it))
            set(*value);
        else
            error((at / key).say(mismatch(expected, *it)));
    };
    apply("name", readString, "a string", [&](const std::string& v) { node.setName(v); });
    apply("tag", readString, "a string", [&](const std::string& v) { node.setTag(v); });
    apply("active", readBool, "a boolean", [&](bool v) { node.setActive(v); });
    apply("position", readVec3, "[x, y] or [x, y, z]", [&](Vec3 v) { node.setLocalPosition(v); });
    apply("rotation", readRotation, "an angle or [x, y, z]", [&](Vec3 v) { node.setLocalRotation(v); });
    apply("scale", readScale, "a number, [x, y] or [x, y, z]", [&](Vec3 v) { node.setLocalScale(v); });
}

// "size" and "pivot" on a node set its RectSize, adding one if it has none.
void TemplateBuilder::applyRectShorthand(Node& node, const json& entry, Node& root, const JsonPlace& at) {
    if (!entry.contains("size") && !entry.contains("pivot")) return;
    Component* rect = node.getComponent<RectSize>();
    // The creation step is held back here and at the other attach calls: it must not run before
    // finish() has loaded the fields of the whole tree.
    if (!rect) rect = node.attach(std::make_unique<RectSize>(), /*runCreate=*/false);
    // Gathers the two keys into an object shaped like a component entry, so the ordinary field
    // loader can read it. The job below stores its address, so `shorthands_` must not move its
    // elements as it grows.
    json& fields = shorthands_.emplace_back(json::object());
    for (const char* key : {"size", "pivot"})
        if (auto it = entry.find(key); it != entry.end()) fields[key] = *it;
    // Queued after the entry's listed components, so for a RectSize given both ways the
    // shorthand's "size" is loaded last and wins.
    jobs_.push_back({rect, &fields, &root, at});
}

void TemplateBuilder::addComponents(Node& node, const json& list, Node& root, const JsonPlace& at) {
    if (!list.is_array()) return error((at / "components").say(mismatch("an array", list)));
    for (size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        std::string step = "components[" + std::to_string(i) + "]";
        // The lookup is made on objects only; for other shapes `type` is a placeholder that the
        // is_object() test below keeps from being dereferenced.
        auto type = entry.is_object() ? entry.find("type") : entry.end();
        if (!entry.is_object() || type == entry.end() || !type->is_string()) {
            error((at / step).say("expected an object with a \"type\" name"));
            continue;
        }
        const auto& typeName = type->get_ref<const std::string&>();
        JsonPlace here = at / (step + " " + typeName);
        auto component = ComponentRegistry::instance().create(typeName);
        if (!component) {
            error(here.say("unknown component type \"" + typeName + "\""));
            continue;
        }
        // Attached now, loaded later: a reference may point to a component on a node that has not
        // been built yet, so all must be in place before the first path is resolved.
        Component* attached = node.attach(std::move(component), /*runCreate=*/false);
        jobs_.push_back({attached, &entry, &root, here});
    }
}

std::vector<Node*> TemplateBuilder::buildList(const json& list, std::string_view key, Node* parent, Node* root,
                                              const JsonPlace& at) {
    std::vector<Node*> built;
    if (!list.is_array()) {
        error((at / key).say(mismatch("an array", list)));
        return built;
    }
    // A refused entry leaves a null in the result, so callers must check each pointer, as finish()
    // does.
    for (size_t i = 0; i < list.size(); ++i)
        built.push_back(buildEntry(list[i], parent, root, at / entryStep(key, list[i], i)));
    return built;
}

// ---- overrides: changes to a built template, by path inside it

void TemplateBuilder::applyOverrides(Node& instance, const json& overrides, const JsonPlace& at) {
    if (!overrides.is_object())
        return error((at / "overrides").say(mismatch("an object keyed by node path", overrides)));
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        JsonPlace here = at / ("overrides \"" + it.key() + "\"");
        Node* target = instance.find(it.key());
        // Keeps an override from changing nodes outside the instance it belongs to.
        if (!isWithin(target, instance)) {
            error(here.say("no node at this path in the template"));
            continue;
        }
        const json& changes = *it;
        if (!changes.is_object()) {
            error(here.say(mismatch("an object", changes)));
            continue;
        }
        applyNodeKeys(*target, changes, here);
        // Passing `instance` as the root makes references in the override resolve inside the
        // template, not from the file that includes it.
        if (auto c = changes.find("components"); c != changes.end()) overrideComponents(*target, *c, instance, here);
        // Comes after the component overrides so that its job is queued later and "size" wins over
        // a RectSize override.
        applyRectShorthand(*target, changes, instance, here);
        warnUnknownKeys(changes, /*isOverride=*/true, here);
    }
}

// "components": { "Image": { fields } } sets fields of the node's first
// component of that type, adding one if the node has none.
void TemplateBuilder::overrideComponents(Node& node, const json& components, Node& root, const JsonPlace& at) {
    if (!components.is_object())
        return error((at / "components").say(mismatch("an object of fields keyed by component type", components)));
    for (auto it = components.begin(); it != components.end(); ++it) {
        JsonPlace here = at / ("components " + it.key());
        if (!it->is_object()) {
            error(here.say(mismatch("an object of fields", *it)));
            continue;
        }
        // This also finds components whose template fields are still waiting in `jobs_`. Jobs run
        // in queue order, so if the template sets speed 2 and the override 3, both are loaded and
        // 3 remains; fields the override leaves out keep the template's values.
        Component* target = firstComponentNamed(node, it.key());
        if (!target) {
            auto made = ComponentRegistry::instance().create(it.key());
            if (!made) {
                error(here.say("unknown component type \"" + it.key() + "\""));
                continue;
            }
            target = node.attach(std::move(made), /*runCreate=*/false);
        }
        // Takes the address of the JSON element, not of the iterator, so it stays valid after the
        // loop.
        jobs_.push_back({target, &*it, &root, here});
    }
}

void TemplateBuilder::warnUnknownKeys(const json& entry, bool isOverride, const JsonPlace& at) {
    auto known = [isOverride](std::string_view key) {
        // An override accepts the shared keys alone, so "children" in one draws the warning.
        return std::find(std::begin(kOverrideKeys), std::end(kOverrideKeys), key) != std::end(kOverrideKeys) ||
               (!isOverride &&
                std::find(std::begin(kEntryOnlyKeys), std::end(kEntryOnlyKeys), key) != std::end(kEntryOnlyKeys));
    };
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (!known(it.key())) log::warning((at / it.key()).say("not a node key; ignored"));
}

// ---- passes 2 and 3

bool TemplateBuilder::finish(const std::vector<Node*>& roots) {
    // Runs even when pass 1 has failed, so field errors are logged along with structural ones.
    // `errors_` therefore covers both passes.
    for (auto& job : jobs_) errors_ += JsonFieldLoader(*job.object, *job.root, job.place).load(*job.component);
    // One error anywhere removes every root, so a scene file is built whole or not at all.
    if (errors_ > 0) {
        for (Node* root : roots)
            if (root) root->destroy();
        return false;
    }
    // Starts after all roots are loaded, so a creation step in one scene node can read the loaded
    // fields of another.
    for (Node* root : roots)
        if (root) runCreateSteps(*root);
    return true;
}

void runCreateSteps(Node& root) {
    std::vector<Handle<Component>> order;
    // The list is fixed before any step runs, so components that a step adds are not picked up by
    // this loop.
    collectComponents(root, order);
    // A step may destroy components later in the list; their handles then give null and they are
    // skipped.
    for (auto& component : order)
        if (Component* c = component.get()) c->runCreateStep();
}

}  // namespace eng
