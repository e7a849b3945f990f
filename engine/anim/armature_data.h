// An armature's data as parsed from NAME.armature.json: bones, slots and
// named animations, in the armature's own units (its node's scale places them).
//
// The file:
// {
//   "bones": [                       hierarchy; a parent is listed before its children
//     { "name": "root" },
//     { "name": "arm", "parent": "body", "x": 60, "y": 150, "rotation": 20, "scaleX": 1, "scaleY": 1 }
//   ],                               x, y, rotation (degrees, counter-clockwise), scale: the setup pose
//   "slots": [                       draw order is list order, back to front
//     { "name": "arm", "bone": "arm",
//       "sprite": "Figure/Arm",      sprite resource path; null or absent for none
//       "pivot": [0, 0.5],           the sprite's point held to the bone, 0..1 of its size (default centre)
//       "size": [120, 30],           drawn size (default: the sprite's own size)
//       "offset": [0, 0],            where the pivot sits, in the bone's units
//       "alpha": 1, "visible": true }
//   ],
//   "animations": [
//     { "name": "wave", "duration": 1, // seconds of one play, above 0
//       "playTimes": 1,                 // default play count; 0 loops forever
//       "fadeInTime": 0,                // seconds play() fades it in over
//       "bones": [ { "bone": "arm",     // keys are offsets from the setup pose:
//         "position": [ { "time": 0, "x": 0, "y": 0 } ],       added
//         "rotation": [ { "time": 0, "value": 30, "stepped": true } ],  added, degrees
//         "scale":    [ { "time": 0, "x": 1, "y": 1 } ] } ],    multiplied
//       "slots": [ { "slot": "head",    // keys are the slot's values at their time
//         "visible": [ { "time": 0, "value": true } ],          stepped
//         "sprite":  [ { "time": 0, "value": "Figure/Smile" } ], stepped; null for none
//         "alpha":   [ { "time": 0, "value": 0.5 } ] } ],
//       "events": [ { "time": 0.25, "name": "raise" } ] }
//   ]
// }
// Required: "bones", every name, a slot's and a track's target, an
// animation's duration, each key's and event's time. Other values may be left
// out and take the defaults shown (a key's x or y: 0 for position, 1 for scale). Key times lie in 0..duration,
// in rising order. Between two keys a value is interpolated linearly, or held
// when the first key is "stepped"; before the first key it takes the first
// key's value, after the last the last key's. Events may come in any order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/resources/sprite.h"

namespace eng {

// A bone's local transform, or an offset from one (position and rotation
// added, scale multiplied).
struct BonePose {
    float x = 0, y = 0;
    float rotation = 0;  // degrees
    float scaleX = 1, scaleY = 1;
    Affine matrix() const { return Affine::trs({x, y}, rotation, {scaleX, scaleY}); }
};

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone, or -1 for a root
    BonePose setup;
};

// A sprite the armature names, with what the store found for it (null when missing).
struct SpriteRef {
    std::string path;
    SpritePtr sprite;
};

struct SlotData {
    std::string name;
    int bone = 0;
    int sprite = -1;  // index into ArmatureData::sprites, or -1 for none
    Vec2 pivot{0.5f, 0.5f};
    bool hasSize = false;  // false: each sprite's own size
    Vec2 size;
    Vec2 offset;
    float alpha = 1;
    bool visible = true;
};

template <class T>
struct Key {
    float time = 0;
    T value{};
    bool stepped = false;  // holds the value until the next key
};

struct BoneTrack {
    int bone = 0;
    std::vector<Key<Vec2>> position;
    std::vector<Key<float>> rotation;
    std::vector<Key<Vec2>> scale;
};

struct SlotTrack {
    int slot = 0;
    std::vector<Key<bool>> visible;
    std::vector<Key<int>> sprite;  // indices into ArmatureData::sprites, -1 for none
    std::vector<Key<float>> alpha;
};

struct FrameEventData {
    float time = 0;
    std::string name;
};

struct AnimationData {
    std::string name;
    float duration = 1;
    int playTimes = 1;  // 0 = forever
    float fadeInTime = 0;
    std::vector<BoneTrack> bones;
    std::vector<SlotTrack> slots;
    std::vector<FrameEventData> events;  // in time order
    // Per bone and per slot of the armature: the index of its track here, or -1.
    std::vector<int> boneTrackOf;
    std::vector<int> slotTrackOf;
};

struct ArmatureData {
    std::string file;  // "Figure/Figure.armature.json", for messages
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<SpriteRef> sprites;
    std::vector<AnimationData> animations;

    // Index of the named item, or -1.
    int boneIndex(std::string_view name) const;
    int slotIndex(std::string_view name) const;
    int animationIndex(std::string_view name) const;
};

using ArmatureDataPtr = std::shared_ptr<const ArmatureData>;

}  // namespace eng
