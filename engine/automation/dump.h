// JSON dumps of live state for tests and automation: a node with its
// components and children, the whole world, or one component's fields.
//
// A node dumps as
//   { "name": "Hind(Clone)", "path": "Canvas/panelHolder/Hind(Clone)" (what a tap by path takes),
//     "active": activeSelf, "localPosition": [x, y, z], "worldPosition": [x, y, z],
//     "alpha": the Image's alpha times the fade-group alpha (just the latter without an Image),
//     "sprite": the Image's sprite resource path or null,
//     "components": [ { "type": "Image", "fields": { ... } } ], "children": [ ... ] }
// Fields dump every declared value: vectors and colours as arrays, sprites as
// resource paths, enums as integers, node references as the node's path,
// component references as { "node": path, "type": typeName }; none is null.
#pragma once

#include <nlohmann/json.hpp>

namespace eng {

class Node;
class World;
class Component;

nlohmann::json dumpNode(const Node& node);
// The same without "children".
nlohmann::json dumpNodeItself(const Node& node);
// The scene's top-level nodes, then the persistent ones, as one array.
nlohmann::json dumpWorld(World& world);
nlohmann::json dumpFields(Component& component);

}  // namespace eng
