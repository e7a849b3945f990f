// Frame statistics per scene visit.
#include "engine/automation/frame_stats.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// The value below which `share` of the values lie (nearest rank); 0 for none.
double percentile(std::vector<float> values, double share) {
    // `values` is a copy on purpose: nth_element below reorders it, while the caller's samples
    // must stay in frame order.
    if (values.empty()) return 0;
    // With 10 values, a share of 0.5 gives rank 5 and index 4, and 0.99 gives rank 10 and index 9,
    // the largest.
    size_t rank = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size())));
    size_t index = std::min(values.size() - 1, rank > 0 ? rank - 1 : 0);
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

double rounded(double ms) { return std::round(ms * 1000.0) / 1000.0; }

nlohmann::json spread(const std::vector<float>& values) {
    double max = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    return {{"p50", rounded(percentile(values, 0.5))}, {"p99", rounded(percentile(values, 0.99))}, {"max", rounded(max)}};
}

}  // namespace

void FrameStats::addFrame(int scene, double time, double logicMs, double drawMs) {
    // open_ is tested first because visits_ may still be empty. Coming back to an earlier scene
    // opens a new visit rather than adding to the old one.
    if (!open_ || visits_.back().scene != scene) {
        if (open_) endVisit();
        visits_.push_back({});
        visits_.back().scene = scene;
        open_ = true;
    }
    Visit& v = visits_.back();
    v.logicMs.push_back(static_cast<float>(logicMs));
    // An undrawn frame adds no draw sample, so drawMs can be shorter than the other lists. frameMs
    // and times get one entry per frame and share their index.
    if (drawMs >= 0) v.drawMs.push_back(static_cast<float>(drawMs));
    v.frameMs.push_back(static_cast<float>(logicMs + std::max(0.0, drawMs)));
    v.times.push_back(time);
}

void FrameStats::addDrawToLastFrame(double drawMs, bool held) {
    if (!open_) return;
    Visit& v = visits_.back();
    v.heldFrames += held;
    v.drawMs.push_back(static_cast<float>(drawMs));
    // An open visit has at least one frame, so back() exists. A 10 ms frame with 6 ms of drawing
    // becomes 16 ms.
    v.frameMs.back() += static_cast<float>(drawMs);
}

void FrameStats::endVisit() {
    if (open_) visits_.back().peakRssMb = peakMemoryMb_ ? peakMemoryMb_() : 0;
    open_ = false;
}

// Closes the open visit to get its peak memory, so a frame added afterwards starts a new visit
// even in the same scene.
nlohmann::json FrameStats::json() {
    endVisit();
    nlohmann::json out = nlohmann::json::array();
    for (const Visit& v : visits_) {
        // On a tie the earliest frame wins; the index then picks its time from v.times.
        size_t longest = static_cast<size_t>(std::max_element(v.frameMs.begin(), v.frameMs.end()) - v.frameMs.begin());
        out.push_back({{"scene", v.scene},
                       {"frames", v.logicMs.size()},
                       {"logicMs", spread(v.logicMs)},
                       {"drawMs", spread(v.drawMs)},
                       {"drawnFrames", v.drawMs.size()},
                       {"heldFrames", v.heldFrames},
                       {"longestFrameMs", rounded(v.frameMs[longest])},
                       {"longestAt", std::round(v.times[longest] * 1000.0) / 1000.0},
                       {"peakRssMb", std::round(v.peakRssMb * 10.0) / 10.0}});
    }
    return out;
}

}  // namespace eng
