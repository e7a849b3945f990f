// Armature JSON to ArmatureData: bones, slots, animations with their tracks
// and events, each field checked and every error named by file and field.
#include "engine/anim/armature_parse.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/base/log.h"
#include "engine/resources/json_place.h"
#include "engine/resources/json_values.h"
#include "engine/resources/resource_store.h"

namespace eng {
namespace {

using nlohmann::json;
using json_values::mismatch;

// Turns a JSON tree into an ArmatureData in one pass: bones, then slots, then animations, because
// later lists resolve names to indices in the earlier ones. An error is logged with its place and
// counted, and parsing goes on with a fallback value, so one run can report several mistakes. A
// single counted error is enough to make the result empty. Unknown keys and missing sprites only
// raise warnings.
std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// "bones[2] \"arm\"": a list item's step in messages, with its name when it has one.
std::string itemStep(std::string_view list, size_t index, const json& item) {
    std::string step = std::string(list) + "[" + std::to_string(index) + "]";
    // A track has no name of its own, so its target's is used: a first track for arm reads
    // bones[0] "arm". The item has not been checked yet, hence the object and string tests.
    for (const char* key : {"name", "bone", "slot"})
        if (item.is_object() && item.contains(key) && item[key].is_string())
            return step + " " + inQuotes(item[key].get<std::string>());
    return step;
}

// Name look-ups run against data_ while it is still growing, so a name is known or taken only once
// its item has been pushed.
class ArmatureParser {
public:
    explicit ArmatureParser(const std::string& file) { data_.file = file; }

    std::optional<ArmatureData> parse(const json& root) {
        JsonPlace top(data_.file);
        // The key look-ups below need an object, so nothing else can be checked after this error.
        if (!root.is_object()) {
            error(top, mismatch("an object", root));
            return std::nullopt;
        }
        warnUnknownKeys(root, {"bones", "slots", "animations"}, top);
        parseBones(root, top);
        parseSlots(root, top);
        parseAnimations(root, top);
        // Tested only at the end. After an error data_ may hold fallbacks such as bone 0 or
        // duration 0, and these must not reach a caller.
        if (errors_ > 0) return std::nullopt;
        // data_ is a member, so without the move the whole armature would be copied.
        return std::move(data_);
    }

private:
    // ---- the three lists

    void parseBones(const json& root, const JsonPlace& top) {
        const json* list = listAt(root, "bones", top, true);
        if (!list) return;
        if (list->empty()) error(top / "bones", "an armature needs at least one bone");
        for (size_t i = 0; i < list->size(); ++i) {
            const json& item = (*list)[i];
            JsonPlace at = top / itemStep("bones", i, item);
            // A skipped item shifts the indices of those after it, but its error is already
            // counted, so such a list is never returned.
            if (!isObject(item, at)) continue;
            warnUnknownKeys(item, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"}, at);
            BoneData bone;
            bone.name = newName(item, at, [&](std::string_view n) { return data_.boneIndex(n) >= 0; });
            // A null parent counts as none and leaves the bone a root.
            if (item.contains("parent") && !item["parent"].is_null())
                bone.parent = earlierBone(item["parent"], at / "parent");
            // Filled by position, so the values must follow the order of BonePose's fields.
            bone.setup = {number(item, "x", 0, at), number(item, "y", 0, at), number(item, "rotation", 0, at),
                          number(item, "scaleX", 1, at), number(item, "scaleY", 1, at)};
            data_.bones.push_back(std::move(bone));
        }
    }

    void parseSlots(const json& root, const JsonPlace& top) {
        const json* list = listAt(root, "slots", top, false);
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            const json& item = (*list)[i];
            JsonPlace at = top / itemStep("slots", i, item);
            if (!isObject(item, at)) continue;
            warnUnknownKeys(item, {"name", "bone", "sprite", "pivot", "size", "offset", "alpha", "visible"}, at);
            SlotData slot;
            slot.name = newName(item, at, [&](std::string_view n) { return data_.slotIndex(n) >= 0; });
            slot.bone = boneOf(item, at);
            if (item.contains("sprite")) slot.sprite = spriteRef(item["sprite"], at / "sprite");
            slot.pivot = vec2(item, "pivot", {0.5f, 0.5f}, at);
            // Set by the key's presence alone. A size that cannot be read counts an error, so the
            // fallback below never gets out with hasSize true.
            slot.hasSize = item.contains("size");
            slot.size = vec2(item, "size", {}, at);
            slot.offset = vec2(item, "offset", {}, at);
            slot.alpha = number(item, "alpha", 1, at);
            slot.visible = boolean(item, "visible", true, at);
            data_.slots.push_back(std::move(slot));
        }
    }

    void parseAnimations(const json& root, const JsonPlace& top) {
        const json* list = listAt(root, "animations", top, false);
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            const json& item = (*list)[i];
            JsonPlace at = top / itemStep("animations", i, item);
            if (!isObject(item, at)) continue;
            // Pushed only after parsing, so the duplicate check on the name compares it with
            // earlier animations and not with itself.
            data_.animations.push_back(parseAnimation(item, at));
        }
    }

    // ---- one animation

    AnimationData parseAnimation(const json& item, const JsonPlace& at) {
        warnUnknownKeys(item, {"name", "duration", "playTimes", "fadeInTime", "bones", "slots", "events"}, at);
        AnimationData anim;
        anim.name = newName(item, at, [&](std::string_view n) { return data_.animationIndex(n) >= 0; });
        anim.duration = number(item, "duration", 0, at);
        // An absent duration reads as 0 and is refused here too, which is what makes the field
        // required.
        if (!(anim.duration > 0)) error(at / "duration", "an animation needs a duration above 0 seconds");
        anim.playTimes = integer(item, "playTimes", 1, at);
        // A negative count is refused because -1 is what callers of play() pass to ask for this
        // very count.
        if (anim.playTimes < 0) error(at / "playTimes", "expected 0 (forever) or a count of plays");
        anim.fadeInTime = number(item, "fadeInTime", 0, at);
        if (anim.fadeInTime < 0) error(at / "fadeInTime", "expected 0 or more seconds");
        // Sized by the finished bone and slot lists; an entry stays -1 for a target this animation
        // does not key.
        anim.boneTrackOf.assign(data_.bones.size(), -1);
        anim.slotTrackOf.assign(data_.slots.size(), -1);
        parseBoneTracks(item, at, anim);
        parseSlotTracks(item, at, anim);
        parseEvents(item, at, anim);
        return anim;
    }

    void parseBoneTracks(const json& item, const JsonPlace& at, AnimationData& anim) {
        const json* list = listAt(item, "bones", at, false);
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            const json& t = (*list)[i];
            JsonPlace tp = at / itemStep("bones", i, t);
            if (!isObject(t, tp)) continue;
            warnUnknownKeys(t, {"bone", "position", "rotation", "scale"}, tp);
            BoneTrack track;
            track.bone = boneOf(t, tp);
            float d = anim.duration;
            track.position = keys<Vec2>(t, "position", tp, d, [&](const json& k, const JsonPlace& kp) {
                return Vec2{number(k, "x", 0, kp), number(k, "y", 0, kp)};
            });
            track.rotation = keys<float>(t, "rotation", tp, d, [&](const json& k, const JsonPlace& kp) {
                return number(k, "value", 0, kp);
            });
            // Scale multiplies the setup pose, so a left-out axis reads 1 to change nothing, where
            // position, being added, uses 0. A key with only x 2 gives (2, 1).
            track.scale = keys<Vec2>(t, "scale", tp, d, [&](const json& k, const JsonPlace& kp) {
                return Vec2{number(k, "x", 1, kp), number(k, "y", 1, kp)};
            });
            // The list's size before the push is the index this track is about to take, so the
            // claim has to come first.
            claimTrack(anim.boneTrackOf, track.bone, static_cast<int>(anim.bones.size()), tp);
            anim.bones.push_back(std::move(track));
        }
    }

    void parseSlotTracks(const json& item, const JsonPlace& at, AnimationData& anim) {
        const json* list = listAt(item, "slots", at, false);
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            const json& t = (*list)[i];
            JsonPlace tp = at / itemStep("slots", i, t);
            if (!isObject(t, tp)) continue;
            warnUnknownKeys(t, {"slot", "visible", "sprite", "alpha"}, tp);
            SlotTrack track;
            track.slot = slotOf(t, tp);
            float d = anim.duration;
            track.visible = keys<bool>(t, "visible", tp, d, [&](const json& k, const JsonPlace& kp) {
                return boolean(k, "value", true, kp);
            });
            track.sprite = keys<int>(t, "sprite", tp, d, [&](const json& k, const JsonPlace& kp) {
                // A key without a value hides the sprite just as a null one does: both give -1.
                return k.contains("value") ? spriteRef(k["value"], kp / "value") : -1;
            });
            track.alpha = keys<float>(t, "alpha", tp, d, [&](const json& k, const JsonPlace& kp) {
                return number(k, "value", 1, kp);
            });
            claimTrack(anim.slotTrackOf, track.slot, static_cast<int>(anim.slots.size()), tp);
            anim.slots.push_back(std::move(track));
        }
    }

    void parseEvents(const json& item, const JsonPlace& at, AnimationData& anim) {
        const json* list = listAt(item, "events", at, false);
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            const json& e = (*list)[i];
            JsonPlace ep = at / itemStep("events", i, e);
            if (!isObject(e, ep)) continue;
            warnUnknownKeys(e, {"time", "name"}, ep);
            FrameEventData event;
            event.time = keyTime(e, ep, anim.duration);
            event.name = requiredString(e, "name", ep);
            anim.events.push_back(std::move(event));
        }
        // Sorted here so that the file may list events freely. The sort is stable: events at 0.5,
        // 0.2 and 0.5 come out as second, first, third, and the two at 0.5 keep their file order.
        std::stable_sort(anim.events.begin(), anim.events.end(),
                         [](const FrameEventData& a, const FrameEventData& b) { return a.time < b.time; });
    }

    // Keyframes of one channel, in rising time order; `readValue` reads a key's value.
    template <class T, class Read>
    std::vector<Key<T>> keys(const json& track, std::string_view name, const JsonPlace& at, float duration,
                             Read readValue) {
        std::vector<Key<T>> out;
        const json* list = listAt(track, name, at, false);
        if (!list) return out;
        for (size_t i = 0; i < list->size(); ++i) {
            const json& k = (*list)[i];
            JsonPlace kp = at / (std::string(name) + "[" + std::to_string(i) + "]");
            if (!isObject(k, kp)) continue;
            Key<T> key;
            key.time = keyTime(k, kp, duration);
            key.value = readValue(k, kp);
            key.stepped = boolean(k, "stepped", false, kp);
            // Unlike events, keys are checked and not sorted. Equal times pass: 0, 0.5, 0.5 is
            // accepted, while 0, 0.5, 0.25 counts an error at the third key.
            if (!out.empty() && key.time < out.back().time) error(kp / "time", "keys must be in rising time order");
            out.push_back(key);
        }
        return out;
    }

    // ---- references by name

    template <class Taken>
    std::string newName(const json& item, const JsonPlace& at, Taken taken) {
        std::string name = requiredString(item, "name", at);
        // An empty name means requiredString has already counted an error, so it is not reported a
        // second time as a duplicate.
        if (!name.empty() && taken(name)) error(at / "name", "the name " + inQuotes(name) + " is used twice");
        return name;
    }

    // Searches only the bones pushed so far, so a bone cannot name itself or a later one. In an
    // accepted armature each parent index is therefore lower than its child's, which rules out
    // cycles and lets a single forward walk meet parents first.
    int earlierBone(const json& v, const JsonPlace& at) {
        if (!v.is_string()) {
            error(at, mismatch("a bone name", v));
            return -1;
        }
        int index = data_.boneIndex(v.get<std::string>());
        if (index < 0)
            error(at, "no earlier bone named " + inQuotes(v.get<std::string>()) + " (parents come before children)");
        return index;
    }

    int boneOf(const json& item, const JsonPlace& at) {
        std::string name = requiredString(item, "bone", at);
        int index = data_.boneIndex(name);
        if (index < 0 && !name.empty()) error(at / "bone", "no bone named " + inQuotes(name));
        return std::max(index, 0);
    }

    int slotOf(const json& item, const JsonPlace& at) {
        std::string name = requiredString(item, "slot", at);
        int index = data_.slotIndex(name);
        if (index < 0 && !name.empty()) error(at / "slot", "no slot named " + inQuotes(name));
        return std::max(index, 0);
    }

    // Notes that `target` is keyed by the track at index `track`. With three bones and tracks for
    // bones 2 and 0 in that order, boneTrackOf becomes {1, -1, 0}.
    void claimTrack(std::vector<int>& trackOf, int target, int track, const JsonPlace& at) {
        // The fallback index 0 from boneOf or slotOf is out of range when the armature has no
        // bones or no slots.
        if (target < 0 || target >= static_cast<int>(trackOf.size())) return;
        if (trackOf[target] >= 0) error(at, "a second track for the same target");
        trackOf[target] = track;
    }

    // A sprite path (or null for none) as an index into data_.sprites.
    int spriteRef(const json& v, const JsonPlace& at) {
        if (v.is_null()) return -1;
        if (!v.is_string()) {
            error(at, mismatch("a sprite resource path or null", v));
            return -1;
        }
        std::string path = v.get<std::string>();
        // Each path is stored once, so it is looked up and warned about once per armature. Slots
        // naming Figure/Arm, Figure/Smile and Figure/Arm again get 0, 1 and 0.
        for (size_t i = 0; i < data_.sprites.size(); ++i)
            if (data_.sprites[i].path == path) return static_cast<int>(i);
        SpritePtr sprite = ResourceStore::instance().sprite(path);
        if (!sprite) log::warning(at.say("no sprite " + inQuotes(path) + "; nothing is drawn for it"));
        // A missing sprite is stored with a null pointer and still gets an index, which keeps it
        // distinct from -1, a deliberate none.
        data_.sprites.push_back({path, sprite});
        return static_cast<int>(data_.sprites.size() - 1);
    }

    // ---- values

    float keyTime(const json& item, const JsonPlace& at, float duration) {
        // Tested apart from number(), which would let an absent time pass as 0.
        if (!item.contains("time")) {
            error(at / "time", "missing");
            return 0;
        }
        float time = number(item, "time", 0, at);
        // Both ends are allowed: with duration 1, times 0 and 1 pass and 1.5 is an error.
        if (time < 0 || time > duration) error(at / "time", "expected a time within the animation's duration");
        return time;
    }

    // Null tells the caller to skip the list. An absent list is an error only when `required`, a
    // value of another type always is. The answer points into the JSON tree and is valid only as
    // long as that tree.
    const json* listAt(const json& object, std::string_view key, const JsonPlace& at, bool required) {
        auto it = object.find(key);
        if (it == object.end()) {
            if (required) error(at / key, "missing");
            return nullptr;
        }
        if (!it->is_array()) {
            error(at / key, mismatch("a list", *it));
            return nullptr;
        }
        return &*it;
    }

    bool isObject(const json& v, const JsonPlace& at) {
        if (v.is_object()) return true;
        error(at, mismatch("an object", v));
        return false;
    }

    // Absent, not a string and empty are all errors. The empty answer tells callers that the
    // problem has been reported.
    std::string requiredString(const json& object, std::string_view key, const JsonPlace& at) {
        auto it = object.find(key);
        if (it == object.end() || !it->is_string() || it->get<std::string>().empty()) {
            error(at / key, it == object.end() ? "missing" : mismatch("a name", *it));
            return {};
        }
        return it->get<std::string>();
    }

    // These typed wrappers fix T for read(): a literal 0 passed as fallback becomes a float here,
    // before T is deduced from it.
    float number(const json& object, std::string_view key, float fallback, const JsonPlace& at) {
        return read(object, key, fallback, at, "a number", json_values::readFloat);
    }
    int integer(const json& object, std::string_view key, int fallback, const JsonPlace& at) {
        return read(object, key, fallback, at, "a whole number", json_values::readInt);
    }
    bool boolean(const json& object, std::string_view key, bool fallback, const JsonPlace& at) {
        return read(object, key, fallback, at, "true or false", json_values::readBool);
    }
    Vec2 vec2(const json& object, std::string_view key, Vec2 fallback, const JsonPlace& at) {
        return read(object, key, fallback, at, "[x, y]", json_values::readVec2);
    }

    // The value at `key`, or `fallback` when absent; an error when it has another type.
    template <class T, class Reader>
    T read(const json& object, std::string_view key, T fallback, const JsonPlace& at, std::string_view expected,
           Reader reader) {
        auto it = object.find(key);
        if (it == object.end()) return fallback;
        // Tests whether the reader gave a value, not the value itself, so 0 and false are
        // accepted. A key set to null is present and goes to the reader too, instead of quietly
        // taking the fallback.
        if (auto value = reader(*it)) return *value;
        error(at / key, mismatch(expected, *it));
        return fallback;
    }

    // Leaves errors_ alone, so a misspelt optional key is logged but the file still loads. Callers
    // make sure of an object first, since key() works only on an object's iterators.
    void warnUnknownKeys(const json& object, std::initializer_list<std::string_view> known, const JsonPlace& at) {
        for (auto it = object.begin(); it != object.end(); ++it)
            if (std::find(known.begin(), known.end(), it.key()) == known.end())
                log::warning(at.say("unknown key " + inQuotes(it.key()) + " is ignored"));
    }

    // The one place where errors_ grows. A problem logged in any other way would not stop the
    // armature from being returned.
    void error(const JsonPlace& at, std::string_view what) {
        log::error(at.say(what));
        ++errors_;
    }

    ArmatureData data_;
    int errors_ = 0;
};

}  // namespace

// Each call needs a fresh parser, because parse() moves data_ out and errors_ is never reset.
std::optional<ArmatureData> parseArmature(const nlohmann::json& root, const std::string& file) {
    return ArmatureParser(file).parse(root);
}

}  // namespace eng
