// Resource path to file mapping, lazy loading and the caches.
#include "engine/resources/resource_store.h"

#include <array>
#include <cstdlib>
#include <span>

#include "engine/base/log.h"
#include "engine/resources/file_io.h"
#include "engine/resources/sprite_size.h"

namespace eng {
namespace {

// File extensions of each kind, tried in this order.
std::span<const std::string_view> extensionsOf(ResourceKind kind) {
    // The order decides which file wins when several exist: with both KeLe.svg and KeLe.png
    // present, filePath answers the SVG and does not look for the PNG.
    static constexpr std::array<std::string_view, 2> kSprite{".svg", ".png"};
    static constexpr std::array<std::string_view, 1> kJson{".json"};
    static constexpr std::array<std::string_view, 2> kSound{".wav", ".ogg"};
    static constexpr std::array<std::string_view, 1> kArmature{".armature.json"};
    switch (kind) {
        case ResourceKind::Sprite: return kSprite;
        case ResourceKind::Json: return kJson;
        case ResourceKind::Sound: return kSound;
        case ResourceKind::Armature: return kArmature;
    }
    // A value outside the enumerators gets an empty span, so filePath tries no candidate and
    // answers none.
    return {};
}

// Resource paths are relative and stay inside the root.
bool isResourcePath(std::string_view path) {
    // Backslashes are refused because Windows treats them as separators, while the loop below
    // splits on '/' alone.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    while (true) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Doubled and trailing slashes fail here too: "Sprites//KeLe" and "Sprites/" each yield an
        // empty part.
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

bool endsWith(std::string_view s, std::string_view end) {
    // The size test must come first; with a shorter `s` the unsigned subtraction would wrap and
    // substr would throw.
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

std::string defaultRoot() {
    const char* env = std::getenv("GAME_ASSETS");
    // An empty GAME_ASSETS counts as unset.
    return env && *env ? env : "assets";
}

}  // namespace

ResourceStore& ResourceStore::instance() {
    // Built on the first call, so GAME_ASSETS is read then; later changes to the variable have no
    // effect on the root.
    static ResourceStore store;
    return store;
}

ResourceStore::ResourceStore() : root_(defaultRoot()) {}

void ResourceStore::setRoot(std::string root) {
    root_ = std::move(root);
    // Cached file paths begin with the old root and cached misses were judged against it, so none
    // may outlive the change.
    clear();
}

// Sprites and JSON files already handed out stay alive through their shared pointers, but the next
// request for the same path makes a new object, so pointers from before and after differ.
void ResourceStore::clear() {
    files_.clear();
    sprites_.clear();
    jsonFiles_.clear();
}

std::optional<std::string> ResourceStore::filePath(ResourceKind kind, std::string_view path) {
    auto& known = files_[kind];
    // A hit may hold an empty optional, which is a remembered miss: a file added later stays
    // unseen until clear().
    if (auto it = known.find(path); it != known.end()) return it->second;
    std::optional<std::string> found;
    if (isResourcePath(path))
        for (std::string_view ext : extensionsOf(kind)) {
            // With root "assets", the sprite "Sprites/Drinks/KeLe" is tried as
            // "assets/Sprites/Drinks/KeLe.svg", then with ".png".
            std::string candidate = root_ + "/" + std::string(path) + std::string(ext);
            if (fileExists(candidate)) {
                found = std::move(candidate);
                break;
            }
        }
    known.emplace(std::string(path), found);
    return found;
}

SpritePtr ResourceStore::sprite(std::string_view path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
    SpritePtr loaded = loadSprite(path);
    sprites_.emplace(std::string(path), loaded);
    return loaded;
}

SpritePtr ResourceStore::loadSprite(std::string_view path) {
    auto file = filePath(ResourceKind::Sprite, path);
    // Null is kept for a missing file. One that exists but can't be read or measured still gives a
    // sprite, of size 0 x 0, after a warning.
    if (!file) return nullptr;
    bool svg = endsWith(*file, ".svg");
    // A PNG's size sits in its first 24 bytes, while an SVG's root tag can follow a prolog of
    // unknown length, so the whole text is requested.
    auto bytes = readFile(*file, svg ? SIZE_MAX : kPngHeaderBytes);
    std::optional<Vec2> size;
    if (bytes) size = svg ? svgNativeSize(*bytes) : pngNativeSize(*bytes);
    if (!size) log::warning(*file + ": no native size could be read; the sprite is 0 x 0");
    SpriteSlice slice;
    float density = 1.0f;
    // Borders are checked against the native size, so without a size neither slice nor density is
    // read and the defaults stay.
    if (bytes && svg && size) {
        SliceReading sliced = svgSlice(*bytes, *size);
        if (!sliced.error.empty()) log::warning(*file + ": " + sliced.error + "; the sprite is drawn unsliced");
        slice = sliced.slice.value_or(SpriteSlice{});
        DensityReading dense = svgDensity(*bytes);
        if (!dense.error.empty()) log::warning(*file + ": " + dense.error + "; the sprite is rasterised at full density");
        density = dense.density.value_or(1.0f);
    }
    return std::make_shared<const Sprite>(std::string(path), *file, svg ? Sprite::Format::Svg : Sprite::Format::Png,
                                          size.value_or(Vec2{}), slice, density);
}

JsonFilePtr ResourceStore::json(std::string_view path) { return cachedJson(ResourceKind::Json, path); }

JsonFilePtr ResourceStore::armature(std::string_view path) { return cachedJson(ResourceKind::Armature, path); }

JsonFilePtr ResourceStore::cachedJson(ResourceKind kind, std::string_view path) {
    // One cache per kind, because the same path may name both a template and an armature.
    auto& cache = jsonFiles_[kind];
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    JsonFilePtr loaded = loadJson(kind, path);
    cache.emplace(std::string(path), loaded);
    return loaded;
}

JsonFilePtr ResourceStore::loadJson(ResourceKind kind, std::string_view path) {
    auto file = filePath(kind, path);
    if (!file) return nullptr;
    auto result = std::make_shared<JsonFile>();
    // Both JSON kinds have a single extension, so front() is the one the file was found with.
    result->name = std::string(path) + std::string(extensionsOf(kind).front());
    auto text = readFile(*file);
    if (!text) {
        result->error = "could not be read";
        return result;
    }
    try {
        result->value = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        // Drop nlohmann's "[json.exception.parse_error.101] " prefix.
        std::string_view what = e.what();
        // `what` views the exception's own text, so it is copied into `error` before the handler
        // ends. The value stays null, as the assignment did not happen.
        if (size_t end = what.find("] "); end != std::string_view::npos) what.remove_prefix(end + 2);
        result->error = "malformed JSON: " + std::string(what);
    }
    return result;
}

}  // namespace eng
