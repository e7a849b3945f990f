// The tween manager of one world: every tween and sequence in a pool, advanced
// once per frame in the tween phase. Game code uses the eng::tween functions
// (engine/tween/tween.h) and TweenRef; this is the machinery behind them.
//
// Rules:
// - A tween starts (captures its start values) on its first update after its
//   delay; inside a sequence, when the sequence reaches it.
// - Tweens update in the order they were made; those made during the tween
//   phase (by a callback) start on the next update.
// - A tween whose target or owner is gone stops quietly: its completion never runs.
// - Callbacks may kill, create or complete tweens and destroy nodes at any time.
// - Updates allocate nothing once tweens are built.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "engine/tween/tween_pool.h"

namespace eng {

class World;

// What a new property tween does.
struct TweenSetup {
    Property property = Property::LocalPosition;
    ObjectId target;
    PropertyValue to;
    float duration = 0;
    bool shortestRotation = true;  // rotations only
    ShakeSettings shake;           // ShakeScale only
};

class Tweens final : public Object {
public:
    // The manager of `world`, which draws shake directions from world.random().
    explicit Tweens(World& world);
    ~Tweens() override;

    // Advances every tween by `dt` seconds of game time (World calls it once a frame).
    void update(float dt);

    // ---- building; every setter does nothing on an id that has ended
    // A property tween, started by the next update.
    TweenId create(const TweenSetup& setup);
    // An empty sequence owned by `owner` (also its target for kills and queries).
    TweenId createSequence(ObjectId owner);
    // The curve of each pass.
    void setEase(TweenId id, Ease ease);
    // Time before the start; not for a tween inside a sequence.
    void setDelay(TweenId id, float seconds);
    // Passes to play (-1 = forever) and how each starts again; not inside a sequence.
    void setLoops(TweenId id, int count, LoopType type);
    // Runs once at the end, unless the tween is killed or its target or owner is gone.
    void setOnComplete(TweenId id, std::function<void()> action);
    // A node or component the tween also dies with.
    void setOwner(TweenId id, ObjectId owner);
    // The name that killByName and the name queries use (the API's "id").
    void setName(TweenId id, std::string name);

    // ---- sequences; additions only before the sequence starts or is nested
    // Places `child` at `at` seconds; the child is then played by the sequence only.
    void insert(TweenId sequence, float at, TweenId child);
    // Places `child` at the sequence's current end.
    void append(TweenId sequence, TweenId child);
    // Lengthens the sequence by `seconds` of nothing.
    void appendInterval(TweenId sequence, float seconds);
    // Runs `action` at `at` seconds.
    void insertCallback(TweenId sequence, float at, std::function<void()> action);
    // Runs `action` at the sequence's current end.
    void appendCallback(TweenId sequence, std::function<void()> action);

    // ---- control; `complete` jumps to the end and runs the completion actions first
    // Stops one tween or sequence.
    void kill(TweenId id, bool complete);
    // Stops the tweens on `target` and the sequences it owns, nested ones
    // included; returns how many. Tweens made meanwhile by completions live on.
    int killTarget(ObjectId target, bool complete);
    // Stops the tweens named `name`; returns how many.
    int killByName(std::string_view name, bool complete);

    // ---- queries: a tween counts while it waits, is in its delay or runs,
    // and its target and owner exist
    // True while the tween `id` counts.
    bool isActive(TweenId id) const;
    // True while a tween on `target` (named `name`) counts.
    bool isTweening(ObjectId target) const;
    bool isTweening(ObjectId target, std::string_view name) const;
    // True while a tween named `name` counts.
    bool isTweeningName(std::string_view name) const;
    // How many tweens count, those inside sequences included.
    size_t activeCount() const;

private:
    Tween* findActive(TweenId id);
    const Tween* findActive(TweenId id) const;
    bool counts(const Tween& t) const;
    bool holds(const Tween& t) const;
    bool editable(Tween* t, const char* what) const;
    TweenId make(Property property);
    Tween* openSequence(TweenId id, const char* what);
    template <class Match>
    int stopAll(Match match, bool complete);
    void release(uint32_t index);
    void stop(Tween& t, bool complete);
    void killQuietly(Tween& t);

    // playing (tween_play.cpp)
    void advance(Tween& t, float dt);
    bool playsMidPass(Tween& t, float dt);
    void playPasses(Tween& t, float dt);
    void complete(Tween& t);
    void begin(Tween& t);
    void seek(Tween& t, float time);
    void show(Tween& t, Object& target, float time);
    void seekTimeline(Tween& s, float time);
    float nextEventTime(const Tween& s, float limit) const;
    bool driveEntries(Tween& s, float time);
    void driveEntry(SequenceEntry& e, float time);
    void runCallback(Tween& s, SequenceEntry& e);
    void rewind(Tween& t);
    void finish(Tween& t);

    World& world_;
    ObjectRegistry& registry_;
    TweenPool pool_;
    std::vector<TweenId> order_;  // tweens not in a sequence, in the order made
    uint32_t nextSerial_ = 1;

};

}  // namespace eng
