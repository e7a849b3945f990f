// A keyframe controller file: clips by name, triggers naming the clip they
// play and an optional default clip. The JSON shape:
//
//   { "clips": { "Rotate": { "duration": 1.0, "loop": true,
//                            "tracks": [ { "path": "Wheel", "property": "rotation",
//                                          "keys": [[0, 0], [1, -360]] } ] } },
//     "triggers": { "Rotate": "Rotate" },
//     "defaultClip": "Idle" }
//
// Keys are [time, value...]: position [t, x, y] or [t, x, y, z]; rotation
// [t, degrees]; scale [t, s] (uniform), [t, x, y] or [t, x, y, z]; alpha
// [t, a]; active [t, true | false | 1 | 0]. A clip's duration defaults to its
// last key's time. Problems are logged naming the file and the field; the
// broken clip, track or trigger is left out and the rest still loads.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/keyframe_clip.h"

namespace eng {

struct KeyframeController {
    std::string file;  // as messages name it: "Animators/EggMachine.json"
    std::map<std::string, std::shared_ptr<const KeyframeClip>, std::less<>> clips;
    std::map<std::string, std::string, std::less<>> triggers;  // trigger -> clip name
    std::string defaultClip;  // empty for none

    // The clip named `name`, or null.
    std::shared_ptr<const KeyframeClip> clip(std::string_view name) const {
        auto it = clips.find(name);
        return it == clips.end() ? nullptr : it->second;
    }
};

// Loads the controller at resource path `path` through the ResourceStore.
// None (logged) when the file is missing or is not JSON at all.
std::optional<KeyframeController> loadKeyframeController(std::string_view path);

}  // namespace eng
