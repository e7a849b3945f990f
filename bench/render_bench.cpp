// Cost of a full-screen frame drawn offscreen at 1920 x 1080 with SDL's
// software renderer: 500 sprites from four SVGs, of various sizes, a fifth of
// them rotated, with a warm raster cache; of rasterising one SVG; of the raster
// cache's hits, misses and evictions; and of the worker pool.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "bench/alloc_counter.h"
#include "engine/base/log.h"
#include "engine/render/offscreen.h"
#include "engine/render/raster_job.h"
#include "engine/render/worker_pool.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sprite_rasters.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/scene/rect_size.h"

namespace {

using namespace eng;

// Flat shapes in the style of the game's art, written once to a temp folder.
const std::vector<SpritePtr>& benchSprites() {
    static const std::vector<SpritePtr> sprites = [] {
        struct Art {
            const char* name;
            Vec2 size;
            const char* svg;
        };
        const Art art[] = {
            {"Ball", {120, 120}, R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">
<circle cx="60" cy="60" r="54" fill="#FF6B6B" stroke="#4A3B52" stroke-width="6"/>
<ellipse cx="44" cy="40" rx="16" ry="10" fill="#FFFFFF" opacity="0.5"/></svg>)"},
            {"Box", {160, 120}, R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="120" viewBox="0 0 160 120">
<rect x="6" y="6" width="148" height="108" rx="18" fill="#4ECDC4" stroke="#4A3B52" stroke-width="6"/>
<rect x="24" y="24" width="112" height="20" rx="10" fill="#FFFFFF" opacity="0.4"/></svg>)"},
            {"Star", {160, 160}, R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">
<path d="M80 12 L99 56 L146 60 L110 91 L121 138 L80 113 L39 138 L50 91 L14 60 L61 56 Z" fill="#FFB400"
 stroke="#4A3B52" stroke-width="6" stroke-linejoin="round"/></svg>)"},
            {"Bottle", {80, 200}, R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="200" viewBox="0 0 80 200">
<path d="M30 6 H50 V40 Q74 60 74 90 V186 Q74 194 66 194 H14 Q6 194 6 186 V90 Q6 60 30 40 Z" fill="#7BC67B"
 stroke="#4A3B52" stroke-width="6"/><rect x="6" y="100" width="68" height="50" fill="#FFFFFF" opacity="0.6"/></svg>)"},
        };
        std::filesystem::path folder = std::filesystem::temp_directory_path() / "render_bench_sprites";
        std::filesystem::create_directories(folder);
        std::vector<SpritePtr> out;
        for (const Art& a : art) {
            std::filesystem::path file = folder / (std::string(a.name) + ".svg");
            std::ofstream(file) << a.svg;
            out.push_back(std::make_shared<const Sprite>(a.name, file.string(), Sprite::Format::Svg, a.size));
        }
        return out;
    }();
    return sprites;
}

// 500 images over the whole 1920 x 1080 canvas, from a sixth of `largest` to
// `largest` layout units (= pixels here) tall, every fifth one turned.
void buildScene(World& world, float largest) {
    world.camera().setScreenSize(1920, 1080);
    Node* canvas = world.createNode("Canvas");
    canvas->setLocalScale({0.01f, 0.01f, 1});
    Random random(7);
    for (int i = 0; i < 500; ++i) {
        Node* n = world.createNode("sprite" + std::to_string(i), canvas);
        n->setLocalPosition({random.range(-960.0f, 960.0f), random.range(-540.0f, 540.0f), 0});
        if (i % 5 == 0) n->setLocalRotationZ(random.range(0.0f, 360.0f));
        float size = random.range(largest / 6, largest);
        n->addComponent<RectSize>()->size = {size, size};
        auto* image = n->addComponent<Image>();
        image->sprite = benchSprites()[static_cast<size_t>(i) % benchSprites().size()];
    }
}

// How many times the sprites' areas would cover the screen.
double coveredScreens(World& world) {
    double area = 0;
    for (Image* image : world.findComponents<Image>()) {
        Vec2 size = image->node().getComponent<RectSize>()->size;
        area += static_cast<double>(size.x) * size.y;
    }
    return area / (1920.0 * 1080.0);
}

void BM_RenderFrame500Sprites(benchmark::State& state) {
    log::setConsole(false);
    OffscreenTarget target(1920, 1080);
    SceneRenderer renderer(target.renderer());
    World world;
    buildScene(world, static_cast<float>(state.range(0)));
    renderer.draw(world);  // warm the raster cache
    target.surface();
    bench::AllocationCounter allocations;
    for (auto _ : state) {
        renderer.draw(world);
        benchmark::DoNotOptimize(target.surface());  // carries out the queued drawing
    }
    allocations.report(state);
    state.counters["rasters"] = static_cast<double>(renderer.spriteRasterCount());
    state.counters["screens"] = coveredScreens(world);
}
// Sprites up to 16 pixels tall show the cost per sprite; up to 180 they cover
// the screen about three times over, up to 400 about fourteen times.
BENCHMARK(BM_RenderFrame500Sprites)->Arg(16)->Arg(180)->Arg(400)->Unit(benchmark::kMillisecond);

// The same frame through SDL's OpenGL renderer on the offscreen video driver
// (Mesa's CPU rasteriser where there is no GPU): the path a window takes.
void BM_RenderFrame500SpritesOpenGl(benchmark::State& state) {
    log::setConsole(false);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1920, 1080, SDL_WINDOW_HIDDEN);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!sdl) {
        state.SkipWithError(SDL_GetError());
    } else {
        SceneRenderer renderer(sdl);
        World world;
        buildScene(world, static_cast<float>(state.range(0)));
        Uint32 pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        renderer.draw(world);
        bench::AllocationCounter allocations;
        for (auto _ : state) {
            renderer.draw(world);
            SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);  // waits for the frame
            benchmark::DoNotOptimize(pixel);
        }
        allocations.report(state);
    }
    if (sdl) SDL_DestroyRenderer(sdl);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_RenderFrame500SpritesOpenGl)->Arg(16)->Arg(180)->Unit(benchmark::kMillisecond);

// A cache miss: one SVG rasterised at the given height and made a texture.
void BM_RasteriseSvg(benchmark::State& state) {
    log::setConsole(false);
    OffscreenTarget target(16, 16);
    SpriteRasters rasters(target.renderer());
    uint64_t frame = 0;
    for (auto _ : state) {
        rasters.clear();
        benchmark::DoNotOptimize(rasters.texture(benchSprites()[2], static_cast<float>(state.range(0)), ++frame));
    }
}
BENCHMARK(BM_RasteriseSvg)->Arg(128)->Arg(512)->Unit(benchmark::kMillisecond);

// A cache hit: the raster of a sprite already held, as every frame asks for it.
void BM_RasterCacheHit(benchmark::State& state) {
    log::setConsole(false);
    OffscreenTarget target(16, 16);
    SpriteRasters rasters(target.renderer());
    const SpritePtr& sprite = benchSprites()[1];
    int bucket = rasters.bucketFor(*sprite, 300);
    uint64_t frame = 1;
    rasters.raster(sprite, bucket, frame, false);
    bench::AllocationCounter allocations;
    for (auto _ : state) benchmark::DoNotOptimize(rasters.raster(sprite, bucket, ++frame, false));
    allocations.report(state);
}
BENCHMARK(BM_RasterCacheHit);

// Misses of a whole panel at once: 16 rasters (four SVGs, four sizes around
// 400 px) asked for together and waited for, made by the workers and the main thread.
void BM_RasterCacheMissPanel(benchmark::State& state) {
    log::setConsole(false);
    OffscreenTarget target(16, 16);
    SpriteRasters rasters(target.renderer());
    uint64_t frame = 0;
    for (auto _ : state) {
        rasters.clear();
        ++frame;
        for (const SpritePtr& sprite : benchSprites())
            for (float height : {300.0f, 360.0f, 420.0f, 480.0f}) rasters.request(sprite, rasters.bucketFor(*sprite, height), frame);
        rasters.waitForRequested(frame, std::nullopt);
        for (const SpritePtr& sprite : benchSprites())
            for (float height : {300.0f, 360.0f, 420.0f, 480.0f})
                benchmark::DoNotOptimize(rasters.raster(sprite, rasters.bucketFor(*sprite, height), frame, false));
    }
    state.counters["rasters"] = static_cast<double>(rasters.size());
}
BENCHMARK(BM_RasterCacheMissPanel)->Unit(benchmark::kMillisecond)->UseRealTime();

// Eviction at the end of a frame: 64 held rasters over a budget that keeps 8.
void BM_RasterCacheEviction(benchmark::State& state) {
    log::setConsole(false);
    OffscreenTarget target(16, 16);
    SpriteRasters rasters(target.renderer());
    uint64_t frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rasters.clear();
        rasters.setBudget(size_t{1} << 40);
        for (int i = 0; i < 64; ++i) {
            const SpritePtr& sprite = benchSprites()[static_cast<size_t>(i) % benchSprites().size()];
            rasters.raster(sprite, rasters.bucketFor(*sprite, 16.0f + static_cast<float>(i / 4) * 3), ++frame, false);
        }
        rasters.setBudget(rasters.stats().textureBytes / 8);
        ++frame;
        state.ResumeTiming();
        rasters.endFrame(frame, 300);
    }
    state.counters["held after"] = static_cast<double>(rasters.size());
}
BENCHMARK(BM_RasterCacheEviction)->Unit(benchmark::kMicrosecond);

// The worker pool making 16 rasters of 512 px with 1, 2 or 4 threads.
void BM_WorkerPoolRasters(benchmark::State& state) {
    log::setConsole(false);
    WorkerPool pool(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::shared_ptr<RasterJob>> jobs;
        for (int i = 0; i < 16; ++i) {
            const SpritePtr& sprite = benchSprites()[static_cast<size_t>(i) % benchSprites().size()];
            jobs.push_back(std::make_shared<RasterJob>(sprite->filePath(), Sprite::Format::Svg, 512, false));
            pool.submit([job = jobs.back()] { job->run(); });
        }
        for (auto& job : jobs) job->waitUntil(RasterJob::Clock::now() + std::chrono::hours(1));
    }
}
BENCHMARK(BM_WorkerPoolRasters)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The pool's own cost: 1,000 empty tasks handed over and run.
void BM_WorkerPoolEmptyTasks(benchmark::State& state) {
    WorkerPool pool(4);
    for (auto _ : state) {
        std::atomic<int> left{1000};
        std::promise<void> done;
        for (int i = 0; i < 1000; ++i)
            pool.submit([&] {
                if (--left == 0) done.set_value();
            });
        done.get_future().wait();
    }
}
BENCHMARK(BM_WorkerPoolEmptyTasks)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
