// Builds nodes from template JSON (format in template.h) in three passes, so
// that no component sees a half-built instance:
//   1. every node and component (components attached without their creation step),
//   2. every field and reference (JsonFieldLoader),
//   3. every creation step, depth first.
// Any error refuses the whole build: what was made is destroyed at once.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/json_place.h"
#include "engine/resources/resource_store.h"

namespace eng {

class World;
class Node;
class Component;

class TemplateBuilder {
public:
    explicit TemplateBuilder(World& world) : world_(world) {}

    // Pass 1 for the template file at `path`, under `parent` (null: the scene
    // top), named after its last path part plus "(Clone)". `from` names the
    // entry that asked for it, for messages. Null when nothing was built.
    Node* buildTemplate(std::string_view path, Node* parent, const JsonPlace* from);
    // Pass 1 for one node entry. References in its fields resolve under
    // `root`; null makes the new node the root. Null when nothing was built.
    Node* buildEntry(const nlohmann::json& entry, Node* parent, Node* root, const JsonPlace& at);
    // Pass 1 for every entry of the array `list`, found under `key` ("children",
    // "nodes"). The answer holds one slot per entry, null where nothing was built.
    std::vector<Node*> buildList(const nlohmann::json& list, std::string_view key, Node* parent, Node* root,
                                 const JsonPlace& at);
    // Passes 2 and 3 over everything built. On any error (of any pass) the
    // built roots are destroyed and the answer is false.
    bool finish(const std::vector<Node*>& roots);

    // Logs a build error; the build will be refused.
    void error(const std::string& message);

private:
    // A component waiting for its fields.
    struct FieldJob {
        Component* component;
        const nlohmann::json* object;
        Node* root;
        JsonPlace place;
    };

    Node* makeNode(const nlohmann::json& entry, Node* parent, const JsonPlace& at);
    void applyNodeKeys(Node& node, const nlohmann::json& entry, const JsonPlace& at);
    void applyRectShorthand(Node& node, const nlohmann::json& entry, Node& root, const JsonPlace& at);
    void addComponents(Node& node, const nlohmann::json& list, Node& root, const JsonPlace& at);
    void applyOverrides(Node& instance, const nlohmann::json& overrides, const JsonPlace& at);
    void overrideComponents(Node& node, const nlohmann::json& components, Node& root, const JsonPlace& at);
    // Warns about keys of a node entry (or of an override) that mean nothing.
    void warnUnknownKeys(const nlohmann::json& entry, bool isOverride, const JsonPlace& at);

    World& world_;
    std::vector<FieldJob> jobs_;
    std::deque<nlohmann::json> shorthands_;  // JSON made for the size/pivot shorthand
    std::vector<std::string> building_;      // template paths being built, for cycles
    std::vector<JsonFilePtr> files_;         // keeps the JSON the jobs point into
    int errors_ = 0;
};

// Runs the creation step of every component under `root` not yet created,
// depth first. One step may destroy what a later one sits on: those are skipped.
void runCreateSteps(Node& root);

}  // namespace eng
