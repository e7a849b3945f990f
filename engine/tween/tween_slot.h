// One pooled tween as the manager stores it: a property tween on a target, or
// a sequence (a timeline of child tweens and callbacks). Used inside the
// tween room only; game code holds a TweenRef.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/property.h"
#include "engine/tween/shake.h"

namespace eng {

// Names one pooled tween; stale once its slot has been reused.
struct TweenId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a tween
    constexpr bool operator==(const TweenId&) const = default;
    constexpr explicit operator bool() const { return generation != 0; }
};

// How a loop starts again: from the start, or running back the other way.
enum class LoopType : uint8_t { Restart, Yoyo };

enum class TweenPhase : uint8_t {
    Free,      // slot unused
    Active,    // waiting for its first update, in its delay, or running
    Finished,  // done; a sequence's child waits here for the next loop
    Killed,    // stopped for good; freed by the next update
};

// One place on a sequence's timeline: a child tween or a callback.
struct SequenceEntry {
    float start = 0;  // seconds from the sequence's start
    float span = 0;   // the child's delay + duration x loops; 0 for a callback
    float local = 0;  // how far the child has been driven in this pass
    TweenId child;    // none for a callback
    std::function<void()> callback;
    bool reached = false;  // the pass has come to `start`
    bool done = false;     // nothing more to do in this pass
};

struct SequenceData {
    std::vector<SequenceEntry> entries;
};

inline constexpr uint32_t kNoParent = UINT32_MAX;

// One tween or sequence. Fields read on every update come first.
struct Tween {
    uint32_t generation = 1;
    uint32_t parent = kNoParent;  // index of the sequence that drives it
    TweenPhase phase = TweenPhase::Free;
    Property property = Property::Sequence;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    bool started = false;           // start values captured (a sequence: closed to additions)
    bool shortestRotation = true;   // rotations take the shortest way round
    bool busy = false;              // inside its own advance (callbacks may run)
    bool rush = false;              // asked to complete while busy
    bool killOnFinish = false;      // a sequence's child that must not play again
    ObjectId target;  // node or component; a sequence's target is its owner
    ObjectId owner;
    float duration = 0;  // a sequence: its timeline's length
    float delayLeft = 0;
    float loopTime = 0;  // position within the current pass
    int loops = 1;       // -1 = forever
    int loopsDone = 0;
    PropertyValue from, to;
    std::unique_ptr<SequenceData> sequence;
    ShakeSettings shake;
    ShakePath shakePath;
    // Read when building, completing or killing.
    uint32_t serial = 0;  // order of creation, for kills that skip tweens made meanwhile
    float delay = 0;
    std::function<void()> onComplete;
    std::string name;  // the API's id ("ScaleAnim")
};

}  // namespace eng
