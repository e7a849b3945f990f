// Sprite rasterising and the texture cache.
#include "engine/render/sprite_rasters.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/base/log.h"
#include "engine/render/raster_bucket.h"
#include "engine/render/texture_from_surface.h"

namespace eng {
namespace {

// An SVG is rasterised by its size; a PNG brings its own.
bool hasSize(const Sprite& sprite) {
    Vec2 native = sprite.nativeSize();
    return sprite.format() == Sprite::Format::Png || (native.x > 0 && native.y > 0);
}

}  // namespace

size_t SpriteRasters::KeyHash::operator()(const Key& k) const {
    return std::hash<const void*>()(k.sprite) ^ (static_cast<size_t>(k.bucket) * 0x9e3779b97f4a7c15ull);
}

SpriteRasters::~SpriteRasters() { clear(); }

SDL_Texture* SpriteRasters::texture(const SpritePtr& sprite, float pixelHeight, uint64_t frame) {
    if (!sprite || failed_.contains(sprite.get())) return nullptr;
    if (!hasSize(*sprite)) {
        // SDL_image cannot place an SVG without a size (and leaks a little when asked to).
        markFailed(sprite, "it has no width and height");
        return nullptr;
    }
    Key key{sprite.get(), bucketFor(*sprite, pixelHeight)};
    auto it = textures_.find(key);
    if (it == textures_.end()) {
        SDL_Texture* loaded = load(*sprite, key.bucket);
        if (!loaded) {
            markFailed(sprite, SDL_GetError());
            return nullptr;
        }
        it = textures_.emplace(key, Entry{sprite, loaded, frame}).first;
    }
    it->second.lastUsed = frame;
    return it->second.texture;
}

void SpriteRasters::dropUnusedBefore(uint64_t oldest) {
    std::erase_if(textures_, [oldest](auto& item) {
        if (item.second.lastUsed >= oldest) return false;
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

void SpriteRasters::clear() {
    for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
    textures_.clear();
}

// PNGs have one raster; an SVG's height is bucketed, keeping its width within the cap too.
int SpriteRasters::bucketFor(const Sprite& sprite, float pixelHeight) const {
    if (sprite.format() == Sprite::Format::Png) return 0;
    Vec2 native = sprite.nativeSize();
    int limit = kMaxRasterSize;
    if (native.x > native.y && native.x > 0) limit = static_cast<int>(kMaxRasterSize * native.y / native.x);
    return rasterBucket(pixelHeight, std::max(limit, 1));
}

SDL_Texture* SpriteRasters::load(const Sprite& sprite, int bucket) {
    SDL_RWops* file = SDL_RWFromFile(sprite.filePath().c_str(), "rb");
    if (!file) return nullptr;
    SDL_Surface* surface = nullptr;
    if (sprite.format() == Sprite::Format::Svg) {
        // Width 0: the height alone sets the scale, keeping the sprite's shape.
        surface = IMG_LoadSizedSVG_RW(file, 0, bucket);
        SDL_RWclose(file);
    } else {
        surface = IMG_Load_RW(file, 1);
    }
    return textureFromSurface(renderer_, surface);
}

void SpriteRasters::markFailed(const SpritePtr& sprite, const char* reason) {
    log::warning("sprite " + sprite->resourcePath() + " (" + sprite->filePath() +
                 ") could not be drawn: " + (reason && *reason ? reason : "unknown error") +
                 "; it is skipped");
    failed_.emplace(sprite.get(), sprite);
}

}  // namespace eng
