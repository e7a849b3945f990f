// Node queries and node objects for the control mode.
#include "engine/automation/node_query.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/automation/node_locator.h"
#include "engine/automation/dump.h"
#include "engine/scene/world.h"
#include "engine/scene/rect_size.h"

namespace eng {
namespace {

using nlohmann::json;

// A JSON value against the text a command gave for it: numbers compare as numbers.
bool valueMatches(const json& value, const std::string& text) {
    if (value.is_string()) return value.get<std::string>() == text;
    if (value.is_number()) {
        char* end = nullptr;
        double wanted = std::strtod(text.c_str(), &end);
        // The text must be a number to its last character, so "12px" and an empty text match no
        // number. The tolerance lets a stored float meet its short spelling: 0.3f widens to about
        // 0.30000001 and still matches "0.3".
        return end != text.c_str() && *end == '\0' && std::fabs(value.get<double>() - wanted) < 1e-4;
    }
    // Booleans, null, arrays and objects compare with their compact dump, so [1,2] matches "[1,2]"
    // but not "[1, 2]".
    return value.dump() == text;
}

// The node's own keys first, then the fields of its components (only `component`'s when given).
bool fieldMatches(const json& node, const std::string& component, const std::string& field,
                  const std::string& text) {
    // A key of the node itself settles the answer: if its value differs, components with a field
    // of that name are not tried.
    if (field != "components" && node.contains(field)) return valueMatches(node[field], text);
    for (const json& c : node["components"]) {
        if (!component.empty() && c["type"] != component) continue;
        const json& fields = c["fields"];
        // One matching component is enough, so with several of a type, two filters may be met by
        // two different components.
        if (fields.contains(field) && valueMatches(fields[field], text)) return true;
    }
    return false;
}

// A destroyed component can still be listed on its node, so dead ones are passed over.
bool hasComponent(const Node& node, const std::string& type) {
    for (size_t i = 0; i < node.componentCount(); ++i) {
        const Component* c = node.component(i);
        if (c->alive() && c->typeName() == type) return true;
    }
    return false;
}

bool matches(const Node& node, const NodeQuery& query) {
    bool isPath = query.node.find('/') != std::string::npos;
    if (!query.node.empty() && (isPath ? node.path() : node.name()) != query.node) return false;
    if (!query.component.empty() && !hasComponent(node, query.component)) return false;
    // The dump is the costly part, so it is made only for a node that passed the name and
    // component tests, and once for all filters.
    if (query.filters.empty()) return true;
    json self = dumpNodeItself(node);
    return std::all_of(query.filters.begin(), query.filters.end(), [&](const auto& filter) {
        return fieldMatches(self, query.component, filter.first, filter.second);
    });
}

void collect(Node& node, const NodeQuery& query, std::vector<Node*>& out) {
    // Returning here also leaves out everything below an inactive node.
    if (!node.activeInHierarchy()) return;
    // Adding a node before its children gives the result its scene order.
    if (matches(node, query)) out.push_back(&node);
    for (size_t i = 0; i < node.childCount(); ++i) collect(*node.child(i), query, out);
}

// Screen pixels to the hundredth: enough to aim at, short to read.
double pixels(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; }

// The screen bounds of the node's rect: [x, y, w, h], or a point at its position without one.
json screenRect(World& world, const Node& node) {
    const RectSize* rect = node.getComponent<RectSize>();
    Vec2 lo = rect ? rect->min() : Vec2{0, 0}, hi = rect ? rect->max() : Vec2{0, 0};
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    // All four corners are needed because rotation can make any of them the outermost: a 2 by 2
    // square turned 45 degrees spans about 2.83 each way. Without a rect the corners coincide, and
    // width and height come out as 0.
    for (Vec2 corner : {lo, hi, Vec2{lo.x, hi.y}, Vec2{hi.x, lo.y}}) {
        ScreenPoint s = world.camera().worldToScreen(node.worldMatrix().apply(corner));
        minX = std::min(minX, s.x), minY = std::min(minY, s.y);
        maxX = std::max(maxX, s.x), maxY = std::max(maxY, s.y);
    }
    return json::array({pixels(minX), pixels(minY), pixels(maxX - minX), pixels(maxY - minY)});
}

}  // namespace

std::vector<Node*> findNodes(World& world, const NodeQuery& query) {
    std::vector<Node*> out;
    if (query.node.find('/') != std::string::npos) {
        Node* node = world.findByPath(query.node);
        // The path look-up yields at most one node, which must still pass the component and field
        // filters.
        if (node && node->activeInHierarchy() && matches(*node, query)) out.push_back(node);
        return out;
    }
    // The two roots are only containers here: the walk starts at their children, so neither root
    // is ever a result.
    for (Node* root : {&world.sceneRoot(), &world.persistentRoot()})
        for (size_t i = 0; i < root->childCount(); ++i) collect(*root->child(i), query, out);
    return out;
}

json nodeJson(World& world, const Node& node) {
    json out = dumpNodeItself(node);
    ScreenPoint screen = screenPositionOf(world, node);
    out["world"] = out["worldPosition"];
    out["screen"] = json::array({pixels(screen.x), pixels(screen.y)});
    out["rect"] = screenRect(world, node);
    json children = json::array();
    for (size_t i = 0; i < node.childCount(); ++i) children.push_back(node.child(i)->name());
    out["childNames"] = std::move(children);
    return out;
}

bool eventMatches(const json& event, const std::string& type,
                  const std::vector<std::pair<std::string, std::string>>& filters) {
    // The object test comes first because value() throws on any other JSON type.
    if (!event.is_object() || event.value("type", "") != type) return false;
    return std::all_of(filters.begin(), filters.end(), [&](const auto& filter) {
        // contains() must come first: operator[] on a const object requires the key to exist.
        return event.contains(filter.first) && valueMatches(event[filter.first], filter.second);
    });
}

}  // namespace eng
