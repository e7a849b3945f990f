// The tween manager: creation, settings, sequence building, kills and
// queries. The update loop and how a tween plays are in tween_play.cpp.
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/log.h"

namespace eng {
namespace {

// A valid non-negative time, or 0 with a warning.
float checkedSeconds(float seconds, const char* what) {
    // NaN fails the first comparison and infinity fails isfinite, so neither can reach a duration,
    // a delay or a sequence's length.
    if (seconds >= 0 && std::isfinite(seconds)) return seconds;
    log::warning(std::string("tween: ") + what + " must be a finite time of 0 or more; using 0");
    return 0;
}

// True when the tween carries the name `name`; an empty name names no tween, so that an unset id
// never picks out every unnamed tween.
bool named(const Tween& t, std::string_view name) { return !name.empty() && t.name == name; }

// Running, or a sequence's child that would play again on the next loop.
bool stoppable(const Tween& t) {
    // A finished child still has to be stoppable, or a looping sequence would bring it back after
    // a kill. A finished tween without a parent has nothing left to stop.
    return t.phase == TweenPhase::Active || (t.phase == TweenPhase::Finished && t.parent != kNoParent);
}

}  // namespace

Tweens::Tweens(World& world) : world_(world), registry_(ObjectRegistry::instance()) {}

Tweens::~Tweens() = default;

// ---- freeing

void Tweens::release(uint32_t index) {
    Tween& t = pool_.at(index);
    // Children go first, while the entries that name them still exist; nested sequences free
    // theirs by the same recursion. find skips a child whose id no longer resolves.
    if (t.sequence)
        for (auto& e : t.sequence->entries)
            if (pool_.find(e.child)) release(e.child.index);
    pool_.release(index);
}

// ---- building

// A new active tween at the end of the update order.
TweenId Tweens::make(Property property) {
    TweenId id = pool_.acquire();
    Tween& t = pool_.at(id.index);
    // The setters and insert go through findActive, so a new tween must be Active before its id is
    // handed out.
    t.phase = TweenPhase::Active;
    t.property = property;
    // Serials grow with each tween made, unlike pool slots, which can be reused. stopAll relies on
    // this to tell old tweens from new ones.
    t.serial = nextSerial_++;
    order_.push_back(id);
    return id;
}

TweenId Tweens::create(const TweenSetup& setup) {
    TweenId id = make(setup.property);
    Tween& t = pool_.at(id.index);
    t.target = setup.target;
    t.to = setup.to;
    t.duration = checkedSeconds(setup.duration, "duration");
    t.shortestRotation = setup.shortestRotation;
    t.shake = setup.shake;
    // The shake path already fades linearly with progress, so a shake starts out with the Linear
    // ease instead of the default.
    if (setup.property == Property::ShakeScale) t.ease = Ease::Linear;
    return id;
}

TweenId Tweens::createSequence(ObjectId owner) {
    TweenId id = make(Property::Sequence);
    Tween& t = pool_.at(id.index);
    t.target = owner;
    t.owner = owner;
    t.sequence = std::make_unique<SequenceData>();
    return id;
}

// Settings that change a child's span must come before it joins a sequence.
bool Tweens::editable(Tween* t, const char* what) const {
    // A null tween is an id that has ended, which is ignored without a warning.
    if (!t) return false;
    if (t->parent == kNoParent) return true;
    log::warning(std::string("tween: ") + what + " ignored: the tween is inside a sequence; set it before adding it");
    return false;
}

// Allowed on a sequence's child as well, since the ease does not alter the span that insert worked
// out.
void Tweens::setEase(TweenId id, Ease ease) {
    if (Tween* t = findActive(id)) t->ease = ease;
}

void Tweens::setDelay(TweenId id, float seconds) {
    Tween* t = findActive(id);
    if (!editable(t, "delay")) return;
    t->delay = checkedSeconds(seconds, "delay");
    // delayLeft is what remains of the wait, so it is reset only while the tween has not started.
    if (!t->started) t->delayLeft = t->delay;
}

void Tweens::setLoops(TweenId id, int count, LoopType type) {
    Tween* t = findActive(id);
    if (!editable(t, "loops")) return;
    if (count == 0) {
        log::warning("tween: a loop count of 0 plays once");
        count = 1;
    }
    if (type == LoopType::Yoyo && t->sequence) {
        log::warning("tween: sequences loop by restarting; yoyo ignored");
        type = LoopType::Restart;
    }
    // Any negative count is stored as -1, so -5 also means forever.
    t->loops = count < 0 ? -1 : count;
    t->loopType = type;
}

void Tweens::setOnComplete(TweenId id, std::function<void()> action) {
    if (Tween* t = findActive(id)) t->onComplete = std::move(action);
}

void Tweens::setOwner(TweenId id, ObjectId owner) {
    if (Tween* t = findActive(id)) t->owner = owner;
}

void Tweens::setName(TweenId id, std::string name) {
    if (Tween* t = findActive(id)) t->name = std::move(name);
}

// ---- sequences

Tween* Tweens::openSequence(TweenId id, const char* what) {
    Tween* s = findActive(id);
    if (!s || !s->sequence) return nullptr;
    // insert copies a child's span into its parent, so a nested sequence that grew later would no
    // longer fit its entry.
    if (s->started || s->parent != kNoParent) {
        log::warning(std::string("tween sequence: ") + what +
                     " ignored: a sequence takes additions only before it starts and before it is nested");
        return nullptr;
    }
    return s;
}

void Tweens::insert(TweenId sequence, float at, TweenId child) {
    Tween* s = openSequence(sequence, "insert");
    Tween* c = findActive(child);
    if (!s || !c) return;
    const char* problem = nullptr;
    // Since `s` has no parent here, `c` cannot already contain it; ruling out `c == s` is
    // therefore enough to prevent cycles.
    if (c == s)
        problem = "a sequence cannot hold itself";
    else if (c->parent != kNoParent)
        problem = "the tween is already in a sequence";
    else if (c->started)
        problem = "the tween has already started";
    if (problem) {
        log::warning(std::string("tween sequence: insert ignored: ") + problem);
        return;
    }
    // This must happen before the span is computed: a loop count of -1 would make it negative.
    if (c->loops < 0) {
        log::warning("tween sequence: an endless tween plays once inside a sequence");
        c->loops = 1;
    }
    float start = checkedSeconds(at, "insert time");
    // A delay of 0.5 and three passes of 0.2 give a span of 1.1; inserted at 2, the child ends at
    // 3.1. The delay counts once, not per pass.
    float span = c->delay + c->duration * static_cast<float>(c->loops);
    s->sequence->entries.push_back({start, span, 0, child, {}, false, false});
    // The maximum keeps a child placed early from shortening the sequence.
    s->duration = std::max(s->duration, start + span);
    c->parent = sequence.index;
}

void Tweens::append(TweenId sequence, TweenId child) {
    // The current duration serves as the insert time, so appended tweens of 0.3 and 0.2 run from 0
    // to 0.3 and from 0.3 to 0.5.
    if (Tween* s = findActive(sequence)) insert(sequence, s->duration, child);
}

void Tweens::appendInterval(TweenId sequence, float seconds) {
    // An interval has no entry of its own; it only moves the end, where the next append goes.
    if (Tween* s = openSequence(sequence, "appendInterval")) s->duration += checkedSeconds(seconds, "interval");
}

void Tweens::insertCallback(TweenId sequence, float at, std::function<void()> action) {
    Tween* s = openSequence(sequence, "insertCallback");
    if (!s) return;
    float start = checkedSeconds(at, "callback time");
    // A callback is an entry with an empty child id and a span of 0.
    s->sequence->entries.push_back({start, 0, 0, {}, std::move(action), false, false});
    s->duration = std::max(s->duration, start);
}

void Tweens::appendCallback(TweenId sequence, std::function<void()> action) {
    if (Tween* s = findActive(sequence)) insertCallback(sequence, s->duration, std::move(action));
}

// ---- control

void Tweens::kill(TweenId id, bool complete) {
    if (Tween* t = findActive(id)) stop(*t, complete);
}

int Tweens::killTarget(ObjectId target, bool complete) {
    return stopAll([target](const Tween& t) { return t.target == target; }, complete);
}

int Tweens::killByName(std::string_view name, bool complete) {
    return stopAll([name](const Tween& t) { return named(t, name); }, complete);
}

// Stops every tween that `match` picks, except those that completion actions make meanwhile.
template <class Match>
int Tweens::stopAll(Match match, bool complete) {
    int count = 0;
    // Completions can make tweens while the loop runs. Those get a serial of at least `before` and
    // are skipped, even when they land in a slot not yet visited.
    uint32_t before = nextSerial_;
    for (uint32_t i = 0; i < pool_.size(); ++i) {
        Tween& t = pool_.at(i);
        // Children killed along with their sequence earlier in the loop are no longer stoppable,
        // so they are not counted again.
        if (!stoppable(t) || t.serial >= before || !match(t)) continue;
        stop(t, complete);
        ++count;
    }
    return count;
}

void Tweens::stop(Tween& t, bool completeFirst) {
    // Its completion is not run again, even when completion was asked for; marking it Killed is
    // enough.
    if (t.phase == TweenPhase::Finished) {  // a child waiting for its sequence's next loop
        t.phase = TweenPhase::Killed;
        return;
    }
    if (!completeFirst) {
        killQuietly(t);
        return;
    }
    // Set before complete, which may run callbacks.
    t.killOnFinish = true;  // a sequence's child must not play again on the next loop
    complete(t);
}

// Runs no callbacks and frees no slots; it only marks the tween and, for a sequence, everything
// nested in it.
void Tweens::killQuietly(Tween& t) {
    t.phase = TweenPhase::Killed;
    if (!t.sequence) return;
    for (auto& e : t.sequence->entries)
        if (Tween* c = pool_.find(e.child)) killQuietly(*c);
}

// ---- queries

Tween* Tweens::findActive(TweenId id) {
    Tween* t = pool_.find(id);
    return t && t->phase == TweenPhase::Active ? t : nullptr;
}

// The const_cast lets both overloads share one lookup, which changes nothing.
const Tween* Tweens::findActive(TweenId id) const { return const_cast<Tweens*>(this)->findActive(id); }

bool Tweens::counts(const Tween& t) const { return t.phase == TweenPhase::Active && holds(t); }

bool Tweens::isActive(TweenId id) const {
    const Tween* t = findActive(id);
    return t && holds(*t);
}

// Scans the whole pool rather than order_, so tweens inside sequences are found too.
bool Tweens::isTweening(ObjectId target) const {
    for (uint32_t i = 0; i < pool_.size(); ++i) {
        const Tween& t = pool_.at(i);
        if (t.target == target && counts(t)) return true;
    }
    return false;
}

bool Tweens::isTweening(ObjectId target, std::string_view name) const {
    for (uint32_t i = 0; i < pool_.size(); ++i) {
        const Tween& t = pool_.at(i);
        if (t.target == target && named(t, name) && counts(t)) return true;
    }
    return false;
}

bool Tweens::isTweeningName(std::string_view name) const {
    for (uint32_t i = 0; i < pool_.size(); ++i) {
        const Tween& t = pool_.at(i);
        if (named(t, name) && counts(t)) return true;
    }
    return false;
}

size_t Tweens::activeCount() const {
    size_t n = 0;
    for (uint32_t i = 0; i < pool_.size(); ++i)
        if (counts(pool_.at(i))) ++n;
    return n;
}

}  // namespace eng
