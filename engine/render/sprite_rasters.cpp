// Sprite rasters: asking the workers, waiting, stand-ins, textures and eviction.
#include "engine/render/sprite_rasters.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/raster_bucket.h"
#include "engine/render/raster_job.h"
#include "engine/render/worker_pool.h"

namespace eng {
namespace {

// An SVG is rasterised by its size; a PNG brings its own.
bool hasSize(const Sprite& sprite) {
    Vec2 native = sprite.nativeSize();
    return sprite.format() == Sprite::Format::Png || (native.x > 0 && native.y > 0);
}

size_t bytesOf(int width, int height) { return static_cast<size_t>(width) * static_cast<size_t>(height) * 4; }

// A stand-in made at once is this much smaller than the raster it stands in for.
constexpr float kStandInScale = 0.25f;

}  // namespace

size_t SpriteRasters::KeyHash::operator()(const Key& k) const {
    return std::hash<const void*>()(k.sprite) ^ (static_cast<size_t>(k.bucket) * 0x9e3779b97f4a7c15ull);
}

SpriteRasters::SpriteRasters(SDL_Renderer* renderer)
    : renderer_(renderer), threads_(WorkerPool::defaultThreadCount()) {
    startImageLoaders();
}

void SpriteRasters::setThreads(int threads) {
    threads_ = std::max(threads, 0);
    workers_.reset();  // joins; jobs it had not started are made when waited for
}

SpriteRasters::~SpriteRasters() { clear(); }

WorkerPool& SpriteRasters::workers() {
    if (!workers_) workers_ = std::make_unique<WorkerPool>(threads_);
    return *workers_;
}

void SpriteRasters::setScreenSize(int width, int height) {
    screenWidth_ = std::max(width, 0);
    screenHeight_ = std::max(height, 0);
    if (budgetPinned_) return;
    double area = static_cast<double>(screenWidth_) * screenHeight_;
    budget_ = std::max(kMinBudget, static_cast<size_t>(kBudgetAt1080p * (area / (1920.0 * 1080.0))));
}

// PNGs have one raster. An SVG's height is bucketed; its width, at the sprite's
// own shape, stays within the cap too. The cap is the screen in each direction.
int SpriteRasters::bucketFor(const Sprite& sprite, float pixelHeight) const {
    if (sprite.format() == Sprite::Format::Png) return 0;
    Vec2 native = sprite.nativeSize();
    float maxHeight = screenHeight_ > 0 ? std::min(screenHeight_, kMaxRasterSize) : kMaxRasterSize;
    float maxWidth = screenWidth_ > 0 ? std::min(screenWidth_, kMaxRasterSize) : kMaxRasterSize;
    float limit = maxHeight;
    if (native.x > 0 && native.y > 0) limit = std::min(limit, maxWidth * native.y / native.x);
    return rasterBucket(pixelHeight, std::max(static_cast<int>(limit), 1));
}

int SpriteRasters::standInBucket(const Sprite& sprite, int bucket) const {
    return bucketFor(sprite, static_cast<float>(bucket) * kStandInScale);
}

bool SpriteRasters::usable(const SpritePtr& sprite) {
    if (!sprite || failed_.contains(sprite.get())) return false;
    if (hasSize(*sprite)) return true;
    // SDL_image cannot place an SVG without a size (and leaks a little when asked to).
    markFailed(sprite, "it has no width and height");
    return false;
}

void SpriteRasters::request(const SpritePtr& sprite, int bucket, uint64_t frame, bool urgent) {
    frame_ = std::max(frame_, frame);
    if (!usable(sprite) || plain_.contains(sprite.get())) return;
    Key key{sprite.get(), bucket};
    auto [it, added] = entries_.try_emplace(key);
    Entry& entry = it->second;
    entry.lastWanted = frame;
    if (!added) return;
    entry.sprite = sprite;
    bool probe = sprite->format() == Sprite::Format::Svg && !notPlain_.contains(sprite.get()) &&
                 mayBePlain(sprite->filePath());
    int height = sprite->format() == Sprite::Format::Svg ? bucket : 0;
    entry.job = std::make_shared<RasterJob>(sprite->filePath(), sprite->format(), height, probe);
    ++stats_.rastersAsked;
    if (threads_ > 0) workers().submit([job = entry.job] { job->run(); }, urgent);
}

void SpriteRasters::waitForRequested(uint64_t frame, std::optional<Clock::time_point> deadline) {
    std::vector<Key> late;
    for (auto& [key, entry] : entries_) {
        if (!entry.job || entry.lastWanted != frame) continue;
        if (!deadline) entry.job->finish();
        else if (!late.empty() || !entry.job->waitUntil(*deadline)) late.push_back(key);
    }
    // What is not ready in time gets a small stand-in, made first by every worker.
    for (const Key& key : late) {
        if (hasReadySize(key.sprite)) continue;
        const SpritePtr sprite = entries_.at(key).sprite;
        int small = standInBucket(*sprite, key.bucket);
        if (small < key.bucket) request(sprite, small, frame, true);
    }
}

bool SpriteRasters::hasReadySize(const Sprite* sprite) const {
    for (const auto& [key, entry] : entries_)
        if (key.sprite == sprite && entry.texture) return true;
    return false;
}

// The entry for `key` once its raster is ready (made a texture here if it just
// became ready); null while it is being prepared, or when it failed or is plain.
SpriteRasters::Entry* SpriteRasters::ready(const Key& key, bool mayWait) {
    auto it = entries_.find(key);
    if (it == entries_.end() || !renderer_) return nullptr;
    if (it->second.job) {
        if (!it->second.job->done()) return nullptr;
        // Past this frame's uploads, a raster that another size can stand in for waits a frame.
        if (mayWait && uploadedThisFrame_ >= uploadLimit_ && hasReadySize(key.sprite)) return nullptr;
        complete(it->second);
        it = entries_.find(key);  // a plain or failed sprite's entry is gone
        if (it == entries_.end()) return nullptr;
    }
    return &it->second;
}

// A finished job becomes a texture (main thread), or marks the sprite plain or failed.
void SpriteRasters::complete(Entry& entry) {
    PreparedRaster raster = entry.job->take();
    entry.job.reset();
    SpritePtr sprite = entry.sprite;
    if (raster.surface && raster.plain) {
        plain_.emplace(sprite.get(), std::pair{sprite, raster.colour});
        ++stats_.plainSprites;
        forget(sprite.get());  // every size asked for is the same rectangle
        return;
    }
    if (raster.surface && sprite->format() == Sprite::Format::Svg) notPlain_.emplace(sprite.get(), sprite);
    if (raster.surface) makeRoomFor(bytesOf(raster.surface->w, raster.surface->h));
    SDL_Texture* texture = raster.surface ? SDL_CreateTextureFromSurface(renderer_, raster.surface.get()) : nullptr;
    if (!texture) {
        markFailed(sprite, raster.surface ? SDL_GetError() : raster.error);
        forget(sprite.get());
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    entry.texture = texture;
    entry.opaque = raster.opaque;
    entry.width = raster.surface->w;
    entry.height = raster.surface->h;
    stats_.textureBytes += bytesOf(entry.width, entry.height);
    uploadedThisFrame_ += bytesOf(entry.width, entry.height);
    stats_.peakTextureBytes = std::max(stats_.peakTextureBytes, stats_.textureBytes);
    ++stats_.rastersMade;
}

SpriteRaster SpriteRasters::rasterOf(Entry& entry, uint64_t frame) {
    entry.lastUsed = frame;
    SpriteRaster out;
    out.texture = entry.texture;
    out.opaque = entry.opaque;
    out.width = entry.width;
    out.height = entry.height;
    return out;
}

SpriteRaster SpriteRasters::raster(const SpritePtr& sprite, int bucket, uint64_t frame, bool standIn) {
    if (!usable(sprite)) return {};
    request(sprite, bucket, frame);
    auto plain = plain_.find(sprite.get());
    Key key{sprite.get(), bucket};
    if (uploadFrame_ != frame) {
        uploadFrame_ = frame;
        uploadedThisFrame_ = 0;
    }
    if (plain == plain_.end()) {
        if (Entry* entry = ready(key, standIn)) return rasterOf(*entry, frame);
        if (standIn && !failed_.contains(sprite.get()) && !plain_.contains(sprite.get()))
            if (SpriteRaster other = standInFor(sprite, bucket, frame)) return other;
        auto it = entries_.find(key);
        if (it != entries_.end() && it->second.job) it->second.job->finish();
        if (Entry* entry = ready(key)) return rasterOf(*entry, frame);
        plain = plain_.find(sprite.get());
        if (plain == plain_.end()) return {};
    }
    SpriteRaster out;
    out.plain = true;
    out.colour = plain->second.second;
    out.opaque = out.colour.a == 255;
    return out;
}

// The nearest ready size of the same sprite, smaller first; else a small one made now.
SpriteRaster SpriteRasters::standInFor(const SpritePtr& sprite, int bucket, uint64_t frame) {
    Entry* best = nullptr;
    int bestBucket = 0;
    auto nearer = [bucket](int a, int b) {  // below before above, then closer
        if ((a <= bucket) != (b <= bucket)) return a <= bucket;
        return std::abs(a - bucket) < std::abs(b - bucket);
    };
    for (auto& [key, entry] : entries_) {
        if (key.sprite != sprite.get() || entry.job || !entry.texture) continue;
        if (!best || nearer(key.bucket, bestBucket)) {
            best = &entry;
            bestBucket = key.bucket;
        }
    }
    if (!best) {
        int small = standInBucket(*sprite, bucket);
        if (small >= bucket) return {};
        request(sprite, small, frame);
        auto it = entries_.find(Key{sprite.get(), small});
        if (it != entries_.end() && it->second.job) it->second.job->finish();
        best = ready(Key{sprite.get(), small});
        if (!best) return {};
    }
    ++stats_.standIns;
    return rasterOf(*best, frame);
}

SDL_Texture* SpriteRasters::texture(const SpritePtr& sprite, float pixelHeight, uint64_t frame) {
    if (!usable(sprite)) return nullptr;
    return raster(sprite, bucketFor(*sprite, pixelHeight), frame, false).texture;
}

// Frees the entries for which `drop` is true; `drop` may free their textures first.
template <class Drop>
void SpriteRasters::eraseIf(Drop drop) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (drop(it->first, it->second)) it = entries_.erase(it);
        else ++it;
    }
}

void SpriteRasters::forget(const Sprite* sprite) {
    eraseIf([&](const Key& key, Entry& entry) {
        if (key.sprite != sprite) return false;
        freeTexture(entry);
        return true;
    });
}

void SpriteRasters::endFrame(uint64_t frame, uint64_t keepFrames) {
    // Rasters asked for and no longer wanted are not made.
    eraseIf([frame](const Key&, Entry& entry) {
        if (!entry.job || entry.lastWanted + 2 >= frame) return false;
        entry.job->cancel();
        return true;
    });
    if (frame > keepFrames) dropUnusedBefore(frame - keepFrames);
    frame_ = std::max(frame_, frame);
    makeRoomFor(0);
}

// Frees the longest unused textures that this frame neither drew nor asked
// for until `bytes` more fit in the budget: before each new texture, so moving
// from one scene or panel to the next never holds both, and at a frame's end.
void SpriteRasters::makeRoomFor(size_t bytes) {
    if (stats_.textureBytes + bytes <= budget_) return;
    std::vector<std::pair<uint64_t, Key>> byAge;
    for (auto& [key, entry] : entries_)
        if (entry.texture && entry.lastUsed < frame_ && entry.lastWanted < frame_) byAge.emplace_back(entry.lastUsed, key);
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [lastUsed, key] : byAge) {
        if (stats_.textureBytes + bytes <= budget_) break;
        auto it = entries_.find(key);
        freeTexture(it->second);
        ++stats_.evicted;
        entries_.erase(it);
    }
}

void SpriteRasters::dropUnusedBefore(uint64_t oldest) {
    eraseIf([this, oldest](const Key&, Entry& entry) {
        if (entry.job || entry.lastUsed >= oldest) return false;
        freeTexture(entry);
        ++stats_.evicted;
        return true;
    });
}

void SpriteRasters::clear() {
    for (auto& [key, entry] : entries_) {
        if (entry.job) entry.job->cancel();
        freeTexture(entry);
    }
    entries_.clear();
}

size_t SpriteRasters::size() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const auto& item) { return item.second.texture != nullptr; }));
}

void SpriteRasters::freeTexture(Entry& entry) {
    if (!entry.texture) return;
    SDL_DestroyTexture(entry.texture);
    stats_.textureBytes -= bytesOf(entry.width, entry.height);
    entry.texture = nullptr;
}

void SpriteRasters::markFailed(const SpritePtr& sprite, const std::string& reason) {
    log::warning("sprite " + sprite->resourcePath() + " (" + sprite->filePath() +
                 ") could not be drawn: " + (reason.empty() ? "unknown error" : reason) + "; it is skipped");
    failed_.emplace(sprite.get(), sprite);
}

}  // namespace eng
