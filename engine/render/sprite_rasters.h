// Sprite textures for the screen. An SVG is rasterised at the height it is
// drawn at, snapped up to a size bucket (raster_bucket.h) and never larger
// than the screen in either direction; a PNG is loaded once at its own size.
// Rasters are prepared on worker threads and become textures on the main
// thread. A sprite that is one plain colour (a veil, a dim) is never kept as a
// texture: it is drawn as a filled rectangle. Textures are shared by
// (sprite, bucket) and freed when unused for a number of frames, or, oldest
// first, when they pass the byte budget. A sprite that cannot be loaded is
// logged once and then skipped.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include <SDL_pixels.h>

#include "engine/render/prepared_raster.h"
#include "engine/resources/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class RasterJob;
class WorkerPool;

// What the cache has done and holds, for the benchmarks and `--stats`-style reports.
struct RasterStats {
    size_t textureBytes = 0;      // held now
    size_t peakTextureBytes = 0;  // the most held at once
    uint64_t rastersAsked = 0;    // rasters asked of the workers (or of a waiting frame)
    uint64_t rastersMade = 0;     // textures made from rasters
    uint64_t plainSprites = 0;    // sprites found to be one colour (never rasterised larger)
    uint64_t standIns = 0;        // draws with another size while the right one was made
    uint64_t evicted = 0;         // textures freed by age or budget
};

// How to draw a sprite now: a texture, or a plain colour as a filled rectangle.
struct SpriteRaster {
    SDL_Texture* texture = nullptr;
    bool plain = false;
    SDL_Color colour{};  // when plain
    bool opaque = false;  // every texel fully covered
    int width = 0, height = 0;  // of the texture
    explicit operator bool() const { return texture || plain; }
};

class SpriteRasters {
public:
    using Clock = std::chrono::steady_clock;
    // The budget at 1920 x 1080, scaled with the screen's area (docs/ARCHITECTURE.md, "Measured").
    static constexpr size_t kBudgetAt1080p = 24u << 20;
    static constexpr size_t kMinBudget = 16u << 20;
    // New texture bytes a frame that may use stand-ins makes at most (one
    // 1920 x 1080 screen); what is ready beyond it waits a frame where another
    // size of the sprite can stand in.
    static constexpr size_t kUploadBytesPerFrame = 8u << 20;

    // Textures for `renderer`, which must outlive the cache.
    explicit SpriteRasters(SDL_Renderer* renderer);
    ~SpriteRasters();
    SpriteRasters(const SpriteRasters&) = delete;
    SpriteRasters& operator=(const SpriteRasters&) = delete;

    // The renderer textures are made for from now on (none: rasters are only prepared).
    void setRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }
    // The screen rasters are capped to and the budget is scaled by (pixels).
    void setScreenSize(int width, int height);
    // Holds the budget at `bytes` whatever the screen (tests, tools).
    void setBudget(size_t bytes) {
        budget_ = bytes;
        budgetPinned_ = true;
    }
    size_t budget() const { return budget_; }
    // Overrides kUploadBytesPerFrame (tests, tools).
    void setUploadBytesPerFrame(size_t bytes) { uploadLimit_ = bytes; }
    // How many worker threads make rasters (WorkerPool::defaultThreadCount() unless
    // set); 0: none, rasters are made on the main thread when a frame waits for them.
    void setThreads(int threads);

    // The raster height a sprite covering `pixelHeight` screen pixels of raster height is made at.
    int bucketFor(const Sprite& sprite, float pixelHeight) const;
    // The smaller bucket a quick stand-in for (sprite, bucket) is made at.
    int standInBucket(const Sprite& sprite, int bucket) const;
    // Asks the workers for the (sprite, bucket) raster, marked wanted in `frame`;
    // returns at once. An urgent one is made before the others.
    void request(const SpritePtr& sprite, int bucket, uint64_t frame, bool urgent = false);
    // Waits for every raster asked for in `frame` to be ready, at most until
    // `deadline`; those still not ready, with no other size to stand in, get a
    // small stand-in asked for urgently.
    void waitForRequested(uint64_t frame, std::optional<Clock::time_point> deadline);
    // The raster to draw (sprite, bucket) with in `frame`. When it is not ready and
    // `standIn` is set, another size of the same sprite stands in (a small one is made
    // at once if there is none); else it is finished here. Empty when the sprite cannot be drawn.
    SpriteRaster raster(const SpritePtr& sprite, int bucket, uint64_t frame, bool standIn);

    // request, finish and raster in one: the texture for `sprite` drawn `pixelHeight`
    // tall; null when it cannot be loaded or is a plain colour. Valid until the next clear or drop.
    SDL_Texture* texture(const SpritePtr& sprite, float pixelHeight, uint64_t frame);

    // The end of `frame`: frees textures unused for `keepFrames` frames, then the
    // least recently used ones not drawn in `frame` while over budget; forgets
    // rasters asked for but no longer wanted.
    void endFrame(uint64_t frame, uint64_t keepFrames);
    // Frees the textures last used before frame `oldest`.
    void dropUnusedBefore(uint64_t oldest);
    // Frees every texture (after a resize every size changes).
    void clear();
    // How many textures are held.
    size_t size() const;
    const RasterStats& stats() const { return stats_; }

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
        std::shared_ptr<RasterJob> job;  // while it is being prepared
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
        uint64_t lastWanted = 0;
    };

    bool usable(const SpritePtr& sprite);
    Entry* ready(const Key& key, bool mayWait = false);
    void complete(Entry& entry);
    bool hasReadySize(const Sprite* sprite) const;
    SpriteRaster standInFor(const SpritePtr& sprite, int bucket, uint64_t frame);
    SpriteRaster rasterOf(Entry& entry, uint64_t frame);
    void freeTexture(Entry& entry);
    void makeRoomFor(size_t bytes);
    template <class Drop>
    void eraseIf(Drop drop);
    void forget(const Sprite* sprite);
    void markFailed(const SpritePtr& sprite, const std::string& reason);
    WorkerPool& workers();

    SDL_Renderer* renderer_;
    int screenWidth_ = 0, screenHeight_ = 0;  // 0: no cap but kMaxRasterSize
    size_t budget_ = kBudgetAt1080p;
    uint64_t frame_ = 0;  // the latest frame that asked for a raster
    bool budgetPinned_ = false;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::unordered_map<const Sprite*, SpritePtr> failed_;
    std::unordered_map<const Sprite*, std::pair<SpritePtr, SDL_Color>> plain_;
    std::unordered_map<const Sprite*, SpritePtr> notPlain_;  // probed once, not again
    RasterStats stats_;
    size_t uploadLimit_ = kUploadBytesPerFrame;
    size_t uploadedThisFrame_ = 0;
    uint64_t uploadFrame_ = 0;
    int threads_;
    std::unique_ptr<WorkerPool> workers_;  // started on first use; last member, stopped first
};

}  // namespace eng
