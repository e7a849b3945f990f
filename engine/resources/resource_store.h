// The resource store: maps the game's resource paths ("Sprites/Drinks/KeLe",
// "UIPanel/DrinksPanel", "AudioAsstes/Ding") to files under one root folder,
// by kind: sprites are .svg or .png, node templates and scenes .json, sound
// clips .wav or .ogg. Loads lazily and caches every answer, misses too.
// A missing path answers none and logs nothing: callers decide what a miss means.
// Process-wide, main thread only. Files are read through SDL_RWops (file_io.h).
//
// Adding a kind (armatures, particles): add it to ResourceKind, give its file
// extensions in kExtensions in resource_store.cpp, and a typed getter if its
// contents are parsed here.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/resources/sprite.h"

namespace eng {

// Armatures are JSON files too, named NAME.armature.json so they never shadow a template.
enum class ResourceKind { Sprite, Json, Sound, Armature };

// A parsed JSON resource (a node template or a scene file).
struct JsonFile {
    std::string name;      // the file as messages name it: "UIPanel/DrinksPanel.json"
    nlohmann::json value;  // null when it did not parse
    std::string error;     // the parse error; empty when it parsed
};
using JsonFilePtr = std::shared_ptr<const JsonFile>;

class ResourceStore {
public:
    static ResourceStore& instance();

    // The folder resource paths are relative to. Setting it empties the caches.
    void setRoot(std::string root);
    const std::string& root() const { return root_; }
    // Forgets every cached answer (files may have changed).
    void clear();

    // The file behind a resource path of the given kind, or none.
    std::optional<std::string> filePath(ResourceKind kind, std::string_view path);
    // The sprite at `path`, shared: the same path gives the same pointer. Null when missing.
    SpritePtr sprite(std::string_view path);
    // The parsed JSON file at `path` (a malformed one carries its error). Null when missing.
    JsonFilePtr json(std::string_view path);
    // The parsed armature file at `path` (NAME.armature.json). Null when missing.
    JsonFilePtr armature(std::string_view path);
    // The file of the sound clip at `path`, or none; decoding belongs to the audio layer.
    std::optional<std::string> soundFile(std::string_view path) { return filePath(ResourceKind::Sound, path); }

private:
    ResourceStore();
    SpritePtr loadSprite(std::string_view path);
    JsonFilePtr cachedJson(ResourceKind kind, std::string_view path);
    JsonFilePtr loadJson(ResourceKind kind, std::string_view path);

    std::string root_;
    std::map<ResourceKind, std::map<std::string, std::optional<std::string>, std::less<>>> files_;
    std::map<std::string, SpritePtr, std::less<>> sprites_;
    std::map<ResourceKind, std::map<std::string, JsonFilePtr, std::less<>>> jsonFiles_;
};

}  // namespace eng
