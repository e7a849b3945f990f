// Node templates: nodes made from JSON data, copies of live nodes, and scene
// files. Every template and scene of the game is written in this format; one
// node is an object (every key optional):
//
//   { "name": "DrinkPanel", "tag": "Car", "active": true,
//     "position": [x, y] | [x, y, z],            local, layout units under a canvas
//     "rotation": z | [x, y, z],                 degrees, counter-clockwise
//     "scale": s | [x, y] | [x, y, z],
//     "size": [w, h], "pivot": [px, py],         shorthand: sets (or adds) the node's RectSize
//     "components": [
//         { "type": "Image", "sprite": "Sprites/Drinks/KeLe", "color": "#FF6B6B" },
//         { "type": "Button" },
//         { "type": "SomeGameComponent", "target": "Top/Wanted", "targets": ["A", "B/C"], "speed": 2 } ],
//     "children": [ { ... },
//                   { "template": "ItemResult", "name": "optional rename", "position": [0, 0] } ] }
//
// Component entries name a registered type (ComponentRegistry) and set the
// fields it declares (fields.h); fields left out keep their defaults.
// Values: numbers, booleans, strings; [x, y] or [x, y, z] vectors; colours as
// "#RRGGBB", "#RRGGBBAA" (sRGB bytes as 0..1, no conversion) or [r, g, b, a];
// sprites as resource paths; enums as integers; lists as arrays.
// References are paths RELATIVE TO THE TEMPLATE ROOT ("" or "." is the root,
// "Top/Wanted" a descendant); a component reference takes the component of
// the field's type on that node; null is none.
//
// A child with "template" instantiates that template in its place, then
// applies the child's own keys (name, tag, active, transform, more components
// or children). Templates may not include themselves, directly or not.
//
// A variant (a tablet layout) builds a base template and changes it by path:
//   { "base": "UIPanel/DrinksPanel",
//     "overrides": { "Fridge/Door": { "position": [1, 2], "scale": 1.2, "active": false,
//                                     "components": { "Image": { "sprite": "Sprites/Door2" } } } } }
// Override paths and the references in them are relative to the base's root;
// "components" sets fields of the node's first component of each type (adding
// one if it has none). A child with "template" may carry "overrides" too;
// "base" and "template" are one key under two names.
//
// A scene file is { "nodes": [ node, node, ... ] }, built at the scene top;
// its references are paths from the scene top.
//
// Problems name the file and the place, e.g.
//   UIPanel/Broken.json: children[0] "Top" / components[1] DrinkPanel / speed: expected a number, got a string
// A wrong type, an unknown component type, a reference that does not resolve,
// a missing nested template, a cycle or malformed JSON is an error: the
// template is refused and nothing of it stays in the scene. A key nobody
// declares and a missing sprite are warnings; loading goes on.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

class World;
class Node;

// Builds the template at resource path `templatePath` under `parent` (null:
// the scene top). The root is named after the path's last part plus "(Clone)":
// "Hind" gives "Hind(Clone)". Creation steps run after every field is set,
// depth first, before this returns. Null when the template is missing (not
// logged: the caller decides what a miss means), refused (logged), or when a
// creation step destroyed the root.
Node* instantiate(World& world, std::string_view templatePath, Node* parent);

// Builds one node entry given as JSON; the root keeps the entry's own name.
// `nameForErrors` stands for the file in messages. Null when refused.
Node* instantiateJson(World& world, const nlohmann::json& node, std::string_view nameForErrors, Node* parent);

// Copies a live subtree under `parent` (null: the scene top): names (the root
// gets "(Clone)"), tags, active flags, transforms and every registered
// component with its fields. References into the copied subtree point to the
// copies; references outside it are kept. Unregistered component types are
// logged and skipped. Null (logged) when the original is destroyed.
Node* clone(const Node& original, Node* parent);

// Builds the scene file at `resourcePath` under the scene top. False (logged)
// when the file is missing or refused; nothing of it stays then.
bool loadSceneFile(World& world, std::string_view resourcePath);

}  // namespace eng
