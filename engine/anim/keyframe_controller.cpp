// Reading keyframe controller files: clips, tracks, keys, triggers, with a
// message naming the file and field for every part that cannot be used.
#include "engine/anim/keyframe_controller.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/resources/json_place.h"
#include "engine/resources/json_values.h"
#include "engine/resources/resource_store.h"

namespace eng {
namespace {

using nlohmann::json;

// Logs and nothing more: each reader decides what to give up after a problem. Readers of a key,
// track or clip return none and their caller carries on with the next entry, so one load can
// report several problems.
void problem(const JsonPlace& at, std::string_view what) { log::error(at.say(what)); }

// How many values a key of `property` may carry after its time.
bool valueCountFits(KeyProperty property, size_t count) {
    switch (property) {
        case KeyProperty::Position: return count == 2 || count == 3;
        case KeyProperty::Scale: return count >= 1 && count <= 3;
        default: return count == 1;
    }
}

// Relies on valueCountFits() having passed, as it indexes `v` unchecked. A missing z becomes 0 for
// a position but 1 for a scale: scale values [2] give (2, 2, 2) and [2, 3] give (2, 3, 1).
Vec3 keyValue(KeyProperty property, const std::vector<float>& v) {
    switch (property) {
        case KeyProperty::Position: return {v[0], v[1], v.size() > 2 ? v[2] : 0.0f};
        case KeyProperty::Scale:
            if (v.size() == 1) return {v[0], v[0], v[0]};
            return {v[0], v[1], v.size() > 2 ? v[2] : 1.0f};
        default: return {v[0], 0, 0};
    }
}

// Flattens the entry to floats first, then splits off the time: [0.5, true] on an active track
// becomes 0.5 and 1, a key at 0.5 with x = 1. One bad item refuses the whole key.
std::optional<Keyframe> readKey(const json& entry, KeyProperty property, const JsonPlace& at) {
    if (!entry.is_array() || entry.empty()) {
        problem(at, json_values::mismatch("an array [time, value...]", entry));
        return std::nullopt;
    }
    std::vector<float> numbers;
    for (const json& item : entry) {
        // Booleans count as numbers only for active tracks; elsewhere they fall through to the
        // mismatch.
        if (item.is_boolean() && property == KeyProperty::Active) {
            numbers.push_back(item.get<bool>() ? 1.0f : 0.0f);
        } else if (item.is_number()) {
            numbers.push_back(item.get<float>());
        } else {
            problem(at, json_values::mismatch("numbers", item));
            return std::nullopt;
        }
    }
    // Index 0 exists because empty arrays were refused above. The negated test would refuse a NaN
    // as well.
    if (!(numbers[0] >= 0)) {
        problem(at, "a key's time must be 0 or more");
        return std::nullopt;
    }
    if (!valueCountFits(property, numbers.size() - 1)) {
        problem(at, "wrong number of values (" + std::to_string(numbers.size() - 1) + ") for this property");
        return std::nullopt;
    }
    return Keyframe{numbers[0], keyValue(property, std::vector<float>(numbers.begin() + 1, numbers.end()))};
}

// A bad path, property or keys field refuses the track, while a bad key costs only itself. Without
// a path the track drives the animator's own node.
std::optional<KeyframeTrack> readTrack(const json& entry, const JsonPlace& at) {
    if (!entry.is_object()) {
        problem(at, json_values::mismatch("an object", entry));
        return std::nullopt;
    }
    KeyframeTrack track;
    if (auto it = entry.find("path"); it != entry.end()) {
        if (!it->is_string()) {
            problem(at / "path", json_values::mismatch("a string", *it));
            return std::nullopt;
        }
        track.path = it->get<std::string>();
    }
    // Must be known before the keys are read, since it decides how many values a key takes and
    // whether booleans are allowed.
    auto property = entry.find("property");
    std::optional<KeyProperty> known =
        property != entry.end() && property->is_string() ? keyPropertyNamed(property->get<std::string>())
                                                         : std::nullopt;
    if (!known) {
        problem(at / "property", property == entry.end()
                                     ? std::string("missing")
                                     : json_values::mismatch("position, rotation, scale, alpha or active", *property));
        return std::nullopt;
    }
    track.property = *known;
    auto keys = entry.find("keys");
    if (keys == entry.end() || !keys->is_array() || keys->empty()) {
        problem(at / "keys", keys == entry.end() ? std::string("missing")
                                                 : json_values::mismatch("a non-empty array of keys", *keys));
        return std::nullopt;
    }
    for (size_t i = 0; i < keys->size(); ++i)
        if (auto key = readKey((*keys)[i], track.property, at / ("keys[" + std::to_string(i) + "]")))
            track.keys.push_back(*key);
    // Every key may have been refused. Such a track must not get through, because readClip() takes
    // the last key of each track.
    if (track.keys.empty()) return std::nullopt;
    // Sampling searches by time, so the keys must be in order whatever the file's order. The
    // stable sort keeps file order among equal times: with [1, 0] then [1, 5], the value jumps to
    // 5 at time 1.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    return track;
}

// Only an entry that is not an object refuses the clip. Bad tracks are left out, and a bad
// duration or loop is logged and leaves the value it had.
std::optional<KeyframeClip> readClip(const std::string& name, const json& entry, const JsonPlace& at) {
    if (!entry.is_object()) {
        problem(at, json_values::mismatch("an object", entry));
        return std::nullopt;
    }
    KeyframeClip clip;
    clip.name = name;
    if (auto tracks = entry.find("tracks"); tracks != entry.end()) {
        if (!tracks->is_array()) {
            problem(at / "tracks", json_values::mismatch("an array", *tracks));
        } else {
            for (size_t i = 0; i < tracks->size(); ++i)
                if (auto track = readTrack((*tracks)[i], at / ("tracks[" + std::to_string(i) + "]")))
                    clip.tracks.push_back(std::move(*track));
        }
    }
    // The latest key of any track sets the default: tracks ending at 0.5 and 2 give 2, and no
    // tracks give 0. It is worked out before the file's duration is read, so that a valid one
    // replaces it, even a shorter one.
    for (const KeyframeTrack& track : clip.tracks) clip.duration = std::max(clip.duration, track.keys.back().time);
    if (auto duration = entry.find("duration"); duration != entry.end()) {
        if (duration->is_number() && duration->get<float>() >= 0)
            clip.duration = duration->get<float>();
        else
            problem(at / "duration", json_values::mismatch("a number of 0 or more", *duration));
    }
    if (auto loop = entry.find("loop"); loop != entry.end()) {
        if (loop->is_boolean())
            clip.loop = loop->get<bool>();
        else
            problem(at / "loop", json_values::mismatch("true or false", *loop));
    }
    return clip;
}

// Clips are stored as shared const objects, so an animator can hold on to the one it plays after
// its controller is replaced.
void readClips(const json& root, const JsonPlace& at, KeyframeController& out) {
    auto clips = root.find("clips");
    if (clips == root.end() || !clips->is_object()) {
        problem(at / "clips", clips == root.end() ? std::string("missing")
                                                  : json_values::mismatch("an object of clips by name", *clips));
        return;
    }
    for (auto& [name, entry] : clips->items())
        if (auto clip = readClip(name, entry, at / "clips" / ("\"" + name + "\"")))
            out.clips.emplace(name, std::make_shared<const KeyframeClip>(std::move(*clip)));
}

// Reads a clip name at `at`; empty (logged) when it is not one of the clips.
std::string readClipName(const json& value, const JsonPlace& at, const KeyframeController& controller) {
    if (!value.is_string()) {
        problem(at, json_values::mismatch("a clip name", value));
        return {};
    }
    std::string name = value.get<std::string>();
    // Looks in the clips read so far, so readClips() must have run. A clip that was refused counts
    // as unknown here too.
    if (!controller.clip(name)) {
        problem(at, "no clip is named \"" + name + "\"");
        return {};
    }
    return name;
}

void readTriggers(const json& root, const JsonPlace& at, KeyframeController& out) {
    auto triggers = root.find("triggers");
    // Triggers are optional, so their absence is not logged.
    if (triggers == root.end()) return;
    if (!triggers->is_object()) {
        problem(at / "triggers", json_values::mismatch("an object of clip names by trigger", *triggers));
        return;
    }
    for (auto& [trigger, value] : triggers->items()) {
        std::string clip = readClipName(value, at / "triggers" / ("\"" + trigger + "\""), out);
        // Only names of loaded clips are stored, so a trigger found later leads to an existing
        // clip.
        if (!clip.empty()) out.triggers.emplace(trigger, std::move(clip));
    }
}

}  // namespace

// Gives none when there is no file or it has a parse error. Past that point a controller is
// returned whatever its contents, perhaps with few clips or none.
std::optional<KeyframeController> loadKeyframeController(std::string_view path) {
    JsonFilePtr file = ResourceStore::instance().json(path);
    if (!file) {
        log::error("keyframe controller \"" + std::string(path) + "\" not found");
        return std::nullopt;
    }
    JsonPlace at(file->name);
    if (!file->error.empty()) {
        problem(at, file->error);
        return std::nullopt;
    }
    KeyframeController controller;
    controller.file = file->name;
    // Valid JSON of the wrong shape gives an empty controller that still carries its file name for
    // later messages.
    if (!file->value.is_object()) {
        problem(at, json_values::mismatch("an object", file->value));
        return controller;
    }
    // Clips come first because triggers and the default clip are checked against them.
    readClips(file->value, at, controller);
    readTriggers(file->value, at, controller);
    // An explicit null counts as no default and is not logged.
    if (auto fallback = file->value.find("defaultClip"); fallback != file->value.end() && !fallback->is_null())
        controller.defaultClip = readClipName(*fallback, at / "defaultClip", controller);
    return controller;
}

}  // namespace eng
