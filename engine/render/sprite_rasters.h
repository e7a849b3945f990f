// Sprite textures for the screen. An SVG is rasterised at the height it is
// drawn at, snapped up to a size bucket (raster_bucket.h); a PNG is loaded
// once at its own size. Textures are shared by (sprite, bucket) and freed when
// unused for a while or when the cache is cleared after a resize. A sprite
// that cannot be loaded is logged once and then skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/resources/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class SpriteRasters {
public:
    // Textures for `renderer`, which must outlive the cache.
    explicit SpriteRasters(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteRasters();
    SpriteRasters(const SpriteRasters&) = delete;
    SpriteRasters& operator=(const SpriteRasters&) = delete;

    // The texture to draw `sprite` with when it covers `pixelHeight` screen
    // pixels of raster height; null when the sprite cannot be loaded. Marks the
    // texture used in `frame`. Valid until the next clear or drop.
    SDL_Texture* texture(const SpritePtr& sprite, float pixelHeight, uint64_t frame);
    // Frees the textures last used before frame `oldest`.
    void dropUnusedBefore(uint64_t oldest);
    // Frees every texture (after a resize every size changes).
    void clear();
    // How many textures are held.
    size_t size() const { return textures_.size(); }

private:
    struct Key {
        const Sprite* sprite;
        int bucket;  // raster height, 0 for PNGs
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        SpritePtr sprite;  // keeps the key's address from being reused
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };

    int bucketFor(const Sprite& sprite, float pixelHeight) const;
    SDL_Texture* load(const Sprite& sprite, int bucket);
    void markFailed(const SpritePtr& sprite, const char* reason);

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Entry, KeyHash> textures_;
    std::unordered_map<const Sprite*, SpritePtr> failed_;
};

}  // namespace eng
