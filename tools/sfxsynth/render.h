// Renders a clip to 16-bit samples: mixes its voices, removes any DC offset,
// fades both ends (a loop keeps its seam instead) and sets the peak to -3 dBFS.
#pragma once

#include "tools/sfxsynth/recipe.h"
#include "tools/sfxsynth/sound.h"

namespace eng::sfx {

constexpr double kPeakLevel = 0.70795;    // -3 dBFS
constexpr double kEdgeFadeSeconds = 0.005;

// The same clip always renders to the same samples.
Sound render(const Clip& clip);

}  // namespace eng::sfx
