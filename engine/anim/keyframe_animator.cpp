// Keyframe animator: loading its controller, starting clips, and writing the
// tracks' values to their nodes each frame.
#include "engine/anim/keyframe_animator.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"

namespace eng {

// Runs one clip at a time on a node's subtree. A trigger resolves to a clip name, and play() makes
// that clip current, binds its tracks to nodes and writes time 0 at once; onFrame() then adds up
// elapsed time and writes the tracks again. The controller is loaded on first need, through
// loaded(). Bound targets match the clip's tracks by index, so binding must come before any write.
// Writing can run other code that starts another clip or ends this animator, which shapes the
// order of steps in play(), onFrame() and apply().
const std::string& KeyframeAnimator::currentClip() const {
    static const std::string none;
    return clip_ ? clip_->name : none;
}

void KeyframeAnimator::setTrigger(std::string_view trigger) {
    const KeyframeController* c = loaded();
    if (!c) {
        log::warning(who() + "trigger \"" + std::string(trigger) + "\" ignored: no controller loaded");
        return;
    }
    auto it = c->triggers.find(trigger);
    if (it == c->triggers.end()) {
        log::warning(who() + "unknown trigger \"" + std::string(trigger) + "\" (" + c->file + "); ignored");
        return;
    }
    play(it->second);
}

// On failure nothing has changed yet, so a clip already running goes on. Playing the current clip
// again restarts it from 0.
bool KeyframeAnimator::play(std::string_view clip) {
    const KeyframeController* c = loaded();
    std::shared_ptr<const KeyframeClip> found = c ? c->clip(clip) : nullptr;
    if (!found) {
        log::warning(who() + "no clip \"" + std::string(clip) + "\"" + (c ? " in " + c->file : std::string()));
        return false;
    }
    clip_ = std::move(found);
    elapsed_ = 0;
    playing_ = true;
    bindTracks();
    // Comes last because it may end this animator or start another clip; no member is touched
    // after it.
    apply(0);
    return true;
}

void KeyframeAnimator::onStart() {
    if (clip_) return;  // a trigger came first
    const KeyframeController* c = loaded();
    // The component's own defaultClip goes before the controller's; with neither, the animator
    // stays idle.
    std::string first = !defaultClip.empty() ? defaultClip : (c ? c->defaultClip : std::string());
    if (!first.empty()) play(first);
}

void KeyframeAnimator::onFrame(float dt) {
    if (!playing_ || !clip_) return;
    elapsed_ += dt;
    float duration = clip_->duration;
    // elapsed_ itself keeps growing; only the time applied wraps, so 2.5 s into a 1 s loop reads
    // at 0.5. A loop of zero duration goes to the next branch and ends there, which keeps fmod
    // from dividing by zero.
    if (clip_->loop && duration > 0) {
        apply(std::fmod(elapsed_, duration));
    } else if (elapsed_ >= duration) {
        // Cleared before the last write: a node switched by apply() may start a new clip, and
        // clearing afterwards would stop that one.
        playing_ = false;
        apply(duration);
    } else {
        apply(elapsed_);
    }
}

// The controller, loaded again whenever the `controller` field has changed.
const KeyframeController* KeyframeAnimator::loaded() {
    if (!loadTried_ || loadedPath_ != controller) {
        // Set before the outcome is known, so a path that fails is tried and logged once, not on
        // every call.
        loadTried_ = true;
        loadedPath_ = controller;
        controller_.reset();
        if (controller.empty())
            log::warning(who() + "no controller set");
        else
            controller_ = loadKeyframeController(controller);
    }
    return controller_ ? &*controller_ : nullptr;
}

// Finds each track's node once per play; a missing one is said once and skipped.
void KeyframeAnimator::bindTracks() {
    targets_.clear();
    for (const KeyframeTrack& track : clip_->tracks) {
        Node* target = track.path.empty() ? &node() : node().find(track.path);
        if (!target)
            warnOnce("node:" + track.path, who() + "no node \"" + track.path + "\" for clip \"" + clip_->name +
                                               "\"; its track is skipped");
        // A missing node still takes its place as null, because apply() pairs tracks and targets
        // by index.
        targets_.emplace_back(target);
    }
}

// Writes every track at `time`. Switching a node on or off runs other code,
// which may destroy this animator or start another clip: both end the pass.
void KeyframeAnimator::apply(float time) {
    clipTime_ = time;
    // This copy keeps the clip alive through the loop even if clip_ is replaced meanwhile, and
    // lets the check below notice the change.
    std::shared_ptr<const KeyframeClip> clip = clip_;
    for (size_t i = 0; i < clip->tracks.size() && i < targets_.size(); ++i) {
        if (Node* target = targets_[i].get()) applyTrack(clip->tracks[i], *target, time);
        if (!alive() || clip_ != clip) return;
    }
}

void KeyframeAnimator::applyTrack(const KeyframeTrack& track, Node& target, float time) {
    Vec3 v = sampleTrack(track, time);
    switch (track.property) {
        case KeyProperty::Position: target.setLocalPosition(v); return;
        case KeyProperty::Rotation: target.setLocalRotationZ(v.x); return;
        case KeyProperty::Scale: target.setLocalScale(v); return;
        case KeyProperty::Active:
            // Switches only on a real change, so frames between two keys do not set the same state
            // again.
            if (target.activeSelf() != (v.x != 0)) target.setActive(v.x != 0);
            return;
        case KeyProperty::Alpha:
            if (auto* group = target.getComponent<FadeGroup>())
                group->alpha = v.x;
            else if (auto* image = target.getComponent<Image>())
                image->setAlpha(v.x);
            else
                warnOnce("alpha:" + track.path,
                         who() + "node \"" + track.path + "\" has no FadeGroup or Image to fade; skipped");
            return;
    }
}

void KeyframeAnimator::warnOnce(const std::string& key, const std::string& text) {
    // insert() reports true only for a new key, so each key is logged once in the animator's life,
    // across replays and clips.
    if (warned_.insert(key).second) log::warning(text);
}

std::string KeyframeAnimator::who() const { return "KeyframeAnimator on \"" + node().path() + "\": "; }

}  // namespace eng
