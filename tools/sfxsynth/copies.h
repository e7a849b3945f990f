// The copies a voice line plays: one per note of each step (a chord's notes
// start together, a rest plays nothing), or `repeat` of the same pitch; steps
// are `every` seconds apart, each `climb` semitones above the last, and
// spread by the voice's jitter.
#pragma once

#include <vector>

#include "tools/sfxsynth/recipe.h"
#include "tools/sfxsynth/seeded_random.h"

namespace eng::sfx {

struct Copy {
    double start = 0;  // seconds from the clip's start, never below 0
    Ramp frequency;    // Hz
    double gain = 1;
};

// The voice's copies in order, step by step; jitter draws come from `random`.
std::vector<Copy> copiesOf(const Voice& voice, SeededRandom& random);

}  // namespace eng::sfx
