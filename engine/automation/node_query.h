// The control mode's view of nodes: which active nodes match a query, and each as the JSON
// object `find` answers with (path, world and screen position, tap area, components).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class Node;
class World;

struct NodeQuery {
    std::string node;       // a path from the scene top (has a '/'), a name, or empty for any
    std::string component;  // a component type the node must carry, or empty
    // FIELD=VALUE pairs: a key of the node's object ("sprite", "alpha") or a field of one of its
    // components (of `component` when given), written as text: strings as they are, others as JSON.
    std::vector<std::pair<std::string, std::string>> filters;
};

// Every active node that matches, in scene order (the scene's nodes, then the persistent ones).
std::vector<Node*> findNodes(World& world, const NodeQuery& query);

// {"name", "path", "world": [x, y, z], "screen": [x, y] (the centre of the tap area),
//  "rect": [x, y, w, h] (the rect's screen bounds, y up), "childNames", and the keys of a dump
//  without "children" ("alpha", "sprite", "components"...)}.
nlohmann::json nodeJson(World& world, const Node& node);

// Whether an event object has `type` and every FIELD=VALUE (values written as for nodes).
bool eventMatches(const nlohmann::json& event, const std::string& type,
                  const std::vector<std::pair<std::string, std::string>>& filters);

}  // namespace eng
