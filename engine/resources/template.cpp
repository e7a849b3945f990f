// Template instantiation and scene files over the TemplateBuilder.
#include "engine/resources/template.h"

#include "engine/base/log.h"
#include "engine/resources/resource_store.h"
#include "engine/resources/template_builder.h"
#include "engine/scene/world.h"

namespace eng {

namespace {

// A parent destroyed earlier in the frame takes no new children.
bool parentGone(const Node* parent, std::string_view what) {
    if (!parent || parent->alive()) return false;
    log::warning(std::string(what) + ": the parent \"" + parent->name() + "\" is destroyed; nothing built");
    return true;
}

}  // namespace

Node* instantiate(World& world, std::string_view templatePath, Node* parent) {
    // The store is asked first because buildTemplate logs a missing file as an error, while a miss
    // here returns null quietly. A file that is present but malformed goes on to buildTemplate,
    // which refuses it with a message.
    if (!ResourceStore::instance().json(templatePath) || parentGone(parent, templatePath)) return nullptr;
    TemplateBuilder builder(world);
    Node* root = builder.buildTemplate(templatePath, parent, nullptr);
    // A null root has already counted an error, so finish returns false and root->alive() is not
    // reached.
    return builder.finish({root}) && root->alive() ? root : nullptr;
}

Node* instantiateJson(World& world, const nlohmann::json& node, std::string_view nameForErrors, Node* parent) {
    if (parentGone(parent, nameForErrors)) return nullptr;
    TemplateBuilder builder(world);
    Node* root = builder.buildEntry(node, parent, nullptr, JsonPlace(std::string(nameForErrors)));
    return builder.finish({root}) && root->alive() ? root : nullptr;
}

bool loadSceneFile(World& world, std::string_view resourcePath) {
    // This pointer must live until finish returns: the queued field jobs point into its JSON, and
    // buildList, unlike buildTemplate, does not store the file in the builder.
    JsonFilePtr file = ResourceStore::instance().json(resourcePath);
    if (!file) {
        log::error("no scene file \"" + std::string(resourcePath) + "\"");
        return false;
    }
    JsonPlace place(file->name);
    if (!file->error.empty()) {
        log::error(place.say(file->error));
        return false;
    }
    if (!file->value.is_object() || !file->value.contains("nodes")) {
        log::error(place.say("expected an object with a \"nodes\" array"));
        return false;
    }
    TemplateBuilder builder(world);
    // All entries share the scene root as their reference root, so a field in one can name a node
    // built from another.
    auto roots = builder.buildList(file->value.at("nodes"), "nodes", nullptr, &world.sceneRoot(), place);
    return builder.finish(roots);
}

}  // namespace eng
