// Handles to a tween or a sequence, for chaining settings after creation:
//     tween::scale(node, 1.3f, 0.2f).ease(Ease::OutBack).loops(2, LoopType::Yoyo);
// A ref names its tween by {index, generation} and its manager by a checked
// handle; once the tween has ended (or its world is gone) every call does nothing.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/tween/tween_manager.h"

namespace eng {

// The settings every tween and sequence shares. Self is the ref type returned.
template <class Self>
class TweenControls {
public:
    TweenControls() = default;
    TweenControls(Tweens* manager, TweenId id) : manager_(manager), id_(id) {}

    // Waits `seconds` before starting; set it before the tween starts.
    Self delay(float seconds) const {
        if (Tweens* m = manager_.get()) m->setDelay(id_, seconds);
        return self();
    }
    // Plays `count` passes (-1 = forever). Restart jumps back to the start
    // value each pass; Yoyo runs back and forth (plain tweens only).
    Self loops(int count, LoopType type = LoopType::Restart) const {
        if (Tweens* m = manager_.get()) m->setLoops(id_, count, type);
        return self();
    }
    // Runs once at the end, unless the tween is killed or its target or owner is gone.
    Self onComplete(std::function<void()> action) const {
        if (Tweens* m = manager_.get()) m->setOnComplete(id_, std::move(action));
        return self();
    }
    // Ties the tween to a node or component as well: when it is gone the tween stops quietly.
    Self owner(const Object* owner) const {
        if (Tweens* m = manager_.get()) m->setOwner(id_, owner ? owner->id() : ObjectId{});
        return self();
    }
    // Names the tween for tween::killById and tween::isTweening ("ScaleAnim").
    Self id(std::string name) const {
        if (Tweens* m = manager_.get()) m->setName(id_, std::move(name));
        return self();
    }
    // Stops the tween; with complete it first jumps to the end and runs its completion.
    void kill(bool complete = false) const {
        if (Tweens* m = manager_.get()) m->kill(id_, complete);
    }
    // True while the tween waits, is in its delay or runs.
    bool active() const {
        Tweens* m = manager_.get();
        return m && m->isActive(id_);
    }

    Tweens* manager() const { return manager_.get(); }
    TweenId tweenId() const { return id_; }

protected:
    Self self() const { return static_cast<const Self&>(*this); }

    Handle<Tweens> manager_;
    TweenId id_;
};

// A property tween (move, rotate, scale, fade, colour, size, shake).
class TweenRef : public TweenControls<TweenRef> {
public:
    using TweenControls::TweenControls;

    // The curve over each pass; kDefaultEase (OutQuad) unless set. Shakes ignore it.
    TweenRef ease(Ease ease) const {
        if (Tweens* m = manager_.get()) m->setEase(id_, ease);
        return *this;
    }
};

// A timeline of tweens and callbacks. Build it before it starts (the update
// after it was made); a tween placed in it is played by it and no longer on its own.
class SequenceRef : public TweenControls<SequenceRef> {
public:
    using TweenControls::TweenControls;

    // Places `child` at the current end of the timeline.
    template <class Child>
    SequenceRef append(const TweenControls<Child>& child) const {
        if (Tweens* m = sameManager(child.manager())) m->append(id_, child.tweenId());
        return *this;
    }
    // Places `child` at `seconds` from the start; it runs alongside whatever is there.
    template <class Child>
    SequenceRef insert(float seconds, const TweenControls<Child>& child) const {
        if (Tweens* m = sameManager(child.manager())) m->insert(id_, seconds, child.tweenId());
        return *this;
    }
    // Lengthens the timeline by `seconds` of nothing.
    SequenceRef appendInterval(float seconds) const {
        if (Tweens* m = manager_.get()) m->appendInterval(id_, seconds);
        return *this;
    }
    // Runs `action` at the current end of the timeline.
    SequenceRef appendCallback(std::function<void()> action) const {
        if (Tweens* m = manager_.get()) m->appendCallback(id_, std::move(action));
        return *this;
    }
    // Runs `action` at `seconds` from the start.
    SequenceRef insertCallback(float seconds, std::function<void()> action) const {
        if (Tweens* m = manager_.get()) m->insertCallback(id_, seconds, std::move(action));
        return *this;
    }

private:
    Tweens* sameManager(Tweens* childManager) const {
        Tweens* m = manager_.get();
        if (!m || !childManager) return nullptr;
        if (m == childManager) return m;
        log::warning("tween sequence: the tween belongs to another world; not added");
        return nullptr;
    }
};

}  // namespace eng
