// Scene stats: counting frames, with the peak resident memory from process_memory.
#include "engine/platform/scene_render_stats.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/platform/process_memory.h"
#include "engine/render/sprite_rasters.h"

namespace eng {
namespace {

// Keeps maxima and counts for one scene and formats them as a log line. The renderer's counters
// are not reset here: beginScene copies them as a baseline and line prints the growth since then.
// So beginScene has to come before a scene's first noteFrame, and line needs the same renderer.
// line changes nothing, so it can be asked for in mid-scene.
std::string megabytes(size_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

}  // namespace

void SceneRenderStats::beginScene(int scene, const SceneRenderer& renderer) {
    scene_ = scene;
    frames_ = 0;
    longestMs_ = 0;
    longestBeforePresentMs_ = 0;
    over60Hz_ = over30Hz_ = 0;
    rastersAtStart_ = renderer.rasterStats().rastersMade;
    framesAtStart_ = renderer.drawnFrames();
}

void SceneRenderStats::noteFrame(double ms, double presentMs) {
    ++frames_;
    longestMs_ = std::max(longestMs_, ms);
    // The two maxima can come from different frames: 20 ms with 12 presenting, then 15 ms with 1,
    // give 20 and 14.
    longestBeforePresentMs_ = std::max(longestBeforePresentMs_, ms - presentMs);
    // Each comparison adds 0 or 1, and the counts overlap: 40 ms raises both, 20 ms only this one.
    over60Hz_ += ms > 1000.0 / 60;
    over30Hz_ += ms > 1000.0 / 30;
}

std::string SceneRenderStats::line(const SceneRenderer& renderer) const {
    const RasterStats& rasters = renderer.rasterStats();
    const DrawnFrames& frames = renderer.drawnFrames();
    char text[400];
    // Texture bytes are printed as they stand, not as differences. Text beyond the buffer would be
    // cut, not overrun it.
    std::snprintf(text, sizeof text,
                  "scene stats: scene %d: %ld frames, longest frame %.1f ms (before present %.1f ms), peak RSS %.0f MB, "
                  "texture bytes %s (peak %s, budget %s), rasters made %llu, drawn whole %llu, in part %llu, unchanged %llu, "
                  "held %llu, over 16.7 ms %ld, over 33.3 ms %ld",
                  scene_, frames_, longestMs_, longestBeforePresentMs_, peakResidentMegabytes(),
                  megabytes(rasters.textureBytes).c_str(), megabytes(rasters.peakTextureBytes).c_str(),
                  megabytes(renderer.textureBudget()).c_str(),
                  static_cast<unsigned long long>(rasters.rastersMade - rastersAtStart_),
                  static_cast<unsigned long long>(frames.whole - framesAtStart_.whole),
                  static_cast<unsigned long long>(frames.inPart - framesAtStart_.inPart),
                  static_cast<unsigned long long>(frames.unchanged - framesAtStart_.unchanged),
                  static_cast<unsigned long long>(frames.held - framesAtStart_.held), over60Hz_, over30Hz_);
    return text;
}

}  // namespace eng
