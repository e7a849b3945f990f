// The armature component: loading its data, starting and fading plays,
// advancing them each frame, raising their events and drawing the slots.
#include "engine/anim/armature.h"

#include <algorithm>

#include "engine/anim/armature_cache.h"
#include "engine/base/log.h"
#include "engine/render/render_context.h"
#include "engine/scene/node.h"
#include "engine/ui/fade_group.h"

namespace eng {
namespace {

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace

void Armature::fields(Fields& f) {
    f("armature", armature);
    f("animation", animation);
    f("playTimes", playTimes);
    f("timeScale", timeScale);
    f("tint", tint);
    std::string current = lastAnimation_;  // shown in dumps; loading it changes nothing
    f("currentAnimation", current);
}

// ---- playing

bool Armature::play(std::string_view name, int times) { return start(name, -1, times, 0, "", true); }

// Only plays that match both `layer` and `group` are faded out, so plays of different groups can
// run side by side on one layer.
bool Armature::fadeIn(std::string_view name, float fadeSeconds, int times, int layer, std::string_view group) {
    return start(name, fadeSeconds, times, layer, group, false);
}

// Plays stay in the list, so the pose keeps showing them. `finished` holds their time, while
// `stopped` makes playExists() drop events already queued. A fade under way still runs on in
// onFrame().
void Armature::stop() {
    for (ArmaturePlay& p : plays_) p.finished = p.stopped = true;
}

bool Armature::isPlaying() const {
    return std::any_of(plays_.begin(), plays_.end(), [](const ArmaturePlay& p) { return p.running(); });
}

bool Armature::hasAnimation(std::string_view name) {
    const ArmatureData* d = data();
    return d && d->animationIndex(name) >= 0;
}

std::vector<std::string> Armature::animationNames() {
    std::vector<std::string> names;
    if (const ArmatureData* d = data())
        for (const AnimationData& a : d->animations) names.push_back(a.name);
    return names;
}

bool Armature::start(std::string_view name, float fadeSeconds, int times, int layer, std::string_view group,
                     bool wholeLayer) {
    // Comes before any use of plays_, because data() empties that list when the armature path has
    // changed.
    const ArmatureData* d = data();
    std::string where = node().path() + ": ";
    if (!d) {
        log::warning(where + "cannot play " + inQuotes(name) + ": " +
                     (armature.empty() ? "no armature is set" : "armature " + inQuotes(armature) + " is not loaded"));
        return false;
    }
    int index = d->animationIndex(name);
    if (index < 0) {
        log::warning(where + "armature " + inQuotes(armature) + " has no animation " + inQuotes(name));
        return false;
    }
    const AnimationData& anim = d->animations[index];
    // Zero is a real request for an instant change; only a negative value falls back. With a
    // fadeInTime of 0.2, passing -1 gives 0.2 and passing 0 gives 0.
    float fade = fadeSeconds >= 0 ? fadeSeconds : anim.fadeInTime;
    for (ArmaturePlay& p : plays_)
        if (p.layer == layer && (wholeLayer || p.group == group)) {
            p.fadingOut = true;
            // The fade begins at the play's present weight, so one caught at 0.4 goes from 0.4 to
            // 0 without a jump. With a zero fade the weight drops to 0 here and the erase below
            // removes the play at once; otherwise onFrame() removes it later.
            p.fadeTo(0, fade);
        }
    std::erase_if(plays_, [](const ArmaturePlay& p) { return p.gone(); });

    ArmaturePlay next;
    next.animation = index;
    next.layer = layer;
    next.group = std::string(group);
    next.playTimes = times < 0 ? anim.playTimes : times;
    // Queued events name their play by serial, since an index or pointer into plays_ would not
    // survive inserts and erases.
    next.serial = nextSerial_++;
    // A new play's weight defaults to 1, and fadeTo() takes the current weight as its starting
    // point, so it must be 0 first.
    next.weight = 0;
    next.fadeTo(1, fade);
    insertPlay(std::move(next));
    lastAnimation_ = anim.name;
    poseDirty_ = true;
    return true;
}

// After every play of the same or a lower layer.
void Armature::insertPlay(ArmaturePlay play) {
    // Stops at the first higher layer: with layers 0, 0, 2, a play on layer 1 goes before the 2
    // and one on layer 0 goes after both zeros. computePose() relies on this order.
    auto at = std::find_if(plays_.begin(), plays_.end(), [&](const ArmaturePlay& p) { return p.layer > play.layer; });
    plays_.insert(at, std::move(play));
}

// ---- listeners and events

int Armature::addListener(ArmatureListener listener) {
    if (!listener) return 0;
    int id = nextListener_++;
    // Shared ownership keeps a function alive through raise()'s snapshot even if the listener
    // removes itself while it is being called.
    listeners_.emplace_back(id, std::make_shared<const ArmatureListener>(std::move(listener)));
    return id;
}

void Armature::removeListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

// True while the play exists and may still raise events.
bool Armature::playExists(uint64_t serial) const {
    return std::any_of(plays_.begin(), plays_.end(),
                       [serial](const ArmaturePlay& p) { return p.serial == serial && !p.fadingOut && !p.stopped; });
}

// Listeners may destroy this component or replace its plays: each event
// checks that both are still there before it goes out.
void Armature::dispatch(const std::vector<RaisedEvent>& raised) {
    for (const RaisedEvent& e : raised) {
        if (!alive()) return;
        if (!playExists(e.play)) continue;
        raise({std::string(e.complete ? ArmatureEvent::kComplete : ArmatureEvent::kFrameEvent), e.name, e.animation});
    }
}

// Calls the listeners present when the event began that are still present.
void Armature::raise(const ArmatureEvent& event) {
    // Iterating a copy lets listeners be added or removed during the calls; one added now first
    // hears the next event.
    auto snapshot = listeners_;
    for (const auto& entry : snapshot) {
        if (!alive()) return;
        bool present = std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& e) { return e.first == entry.first; });
        if (present) (*entry.second)(event);
    }
}

// ---- lifecycle

void Armature::onStart() {
    data();
    // A fade of 0 gives the animation full weight from the first frame, instead of blending it in
    // from the setup pose.
    if (!animation.empty()) fadeIn(animation, 0, playTimes);
}

void Armature::onFrame(float dt) {
    if (!data() || plays_.empty()) return;
    float step = dt * timeScale;
    // Written as a negation so that a NaN step is refused too. Fades use the same scaled step: at
    // timeScale 2, a 0.5 second fade takes 0.25 seconds.
    if (!(step > 0)) return;
    std::vector<RaisedEvent> raised;
    for (ArmaturePlay& p : plays_) advancePlay(p, data_->animations[p.animation], step, raised);
    std::erase_if(plays_, [](const ArmaturePlay& p) { return p.gone(); });
    poseDirty_ = true;
    // Events wait until the loop is over because a listener may start a play and so change plays_.
    // This stays the last statement, as a listener may also destroy the component.
    dispatch(raised);
}

void Armature::onDestroy() {
    listeners_.clear();
    plays_.clear();
}

// ---- data and pose

// Loads the data for `armature`, again whenever the path changes (plays end then).
const ArmatureData* Armature::data() {
    // A failed load is remembered as well, so a bad path is tried and logged once, not every
    // frame.
    if (loadTried_ && loadedPath_ == armature) return data_.get();
    loadTried_ = true;
    loadedPath_ = armature;
    // Plays and slot overrides hold indices into the old data, which would point at the wrong
    // items in the new.
    plays_.clear();
    shownSlots_.clear();
    poseDirty_ = true;
    data_ = armature.empty() ? nullptr : loadArmatureData(armature);
    if (!data_ && !armature.empty())
        log::warning(node().path() + ": armature " + inQuotes(armature) + " could not be loaded; nothing is drawn");
    return data_.get();
}

const ArmaturePose* Armature::pose() {
    if (!data()) return nullptr;
    if (poseDirty_) {
        computePose(*data_, plays_, pose_);
        // Applied after computePose() so that the override wins over whatever the animations key.
        for (auto [slot, shown] : shownSlots_) pose_.slots[static_cast<size_t>(slot)].visible = shown;
        poseDirty_ = false;
    }
    return &pose_;
}

bool Armature::setSlotShown(std::string_view slot, bool shown) {
    int index = data() ? data_->slotIndex(slot) : -1;
    if (index < 0) return false;
    // Keeps at most one override per slot, the latest.
    std::erase_if(shownSlots_, [index](const std::pair<int, bool>& s) { return s.first == index; });
    shownSlots_.emplace_back(index, shown);
    poseDirty_ = true;
    return true;
}

std::optional<BonePose> Armature::boneLocal(std::string_view bone) {
    const ArmaturePose* p = pose();
    int index = p ? data_->boneIndex(bone) : -1;
    if (index < 0) return std::nullopt;
    return p->local[index];
}

std::optional<Affine> Armature::boneWorld(std::string_view bone) {
    const ArmaturePose* p = pose();
    int index = p ? data_->boneIndex(bone) : -1;
    if (index < 0) return std::nullopt;
    return p->world[index];
}

bool Armature::slotVisible(std::string_view slot) {
    const ArmaturePose* p = pose();
    int index = p ? data_->slotIndex(slot) : -1;
    return index >= 0 && p->slots[index].visible;
}

std::string Armature::slotSprite(std::string_view slot) {
    const ArmaturePose* p = pose();
    int index = p ? data_->slotIndex(slot) : -1;
    if (index < 0 || p->slots[index].sprite < 0) return {};
    return data_->sprites[p->slots[index].sprite].path;
}

// ---- drawing

void Armature::draw(RenderContext& context) {
    const ArmaturePose* p = pose();
    if (!p) return;
    float alpha = tint.a * groupAlpha(node());
    if (!(alpha > 0)) return;
    const Affine& placed = node().worldMatrix();
    for (size_t i = 0; i < data_->slots.size(); ++i) {
        const SlotData& slot = data_->slots[i];
        const SlotPose& look = p->slots[i];
        if (!look.visible || look.sprite < 0) continue;
        const SpritePtr& sprite = data_->sprites[look.sprite].sprite;
        if (!sprite) continue;
        Color color = tint;
        // With a tint alpha of 0.8, a group alpha of 0.5 and a slot alpha of 0.5, the sprite is
        // drawn at 0.2.
        color.a = alpha * std::clamp(look.alpha, 0.0f, 1.0f);
        // Applied from right to left: the offset is in the bone's units, so it turns and scales
        // with the bone before the node places the figure.
        Affine matrix = placed * p->world[slot.bone] * Affine::trs(slot.offset, 0, {1, 1});
        context.drawSprite(sprite, matrix, slot.hasSize ? slot.size : sprite->nativeSize(), slot.pivot, color);
    }
}

}  // namespace eng
