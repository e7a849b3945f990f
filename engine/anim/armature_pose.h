// An armature's pose under the animations playing on it: each bone's local
// and armature-space transform and each slot's visibility, sprite and alpha.
//
// Blending: layers apply from the lowest up, starting from the setup pose.
// Within a layer, each play that keys a value contributes it by its weight;
// whatever weight is left (1 minus their sum) keeps the value of the layers
// below. So a fade between two plays of a layer mixes their poses, and a
// higher layer overrides only the values its plays key. Visibility and sprite
// take the single contribution with the largest weight.
#pragma once

#include <vector>

#include "engine/anim/armature_data.h"
#include "engine/anim/armature_play.h"

namespace eng {

struct SlotPose {
    bool visible = true;
    int sprite = -1;  // index into ArmatureData::sprites, -1 for none
    float alpha = 1;
};

struct ArmaturePose {
    std::vector<BonePose> local;  // per bone: setup pose with the animations' offsets
    std::vector<Affine> world;    // per bone: in armature units, relative to the armature's node
    std::vector<SlotPose> slots;
};

// Computes the pose of `data` under `plays` (sorted by layer) into `pose`.
void computePose(const ArmatureData& data, const std::vector<ArmaturePlay>& plays, ArmaturePose& pose);

}  // namespace eng
