// Component lifecycle glue.
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace eng {

World& Component::world() const { return node_->world(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (alive()) updateLiveState();
}

bool Component::isActiveAndEnabled() const { return alive() && enabled_ && node_->activeInHierarchy(); }

void Component::updateLiveState() {
    // Before creation, changes to the enabled flag are only recorded; runCreateStep calls back
    // here to act on them.
    if (!created_) return;
    bool now = isActiveAndEnabled();
    if (now == live_) return;
    // Set before the callback, so an onEnable that disables its own component gets a matching
    // onDisable.
    live_ = now;
    if (now)
        onEnable();
    else
        onDisable();
}

RoutineId Component::startRoutine(Routine routine) {
    if (!alive()) return 0;
    return world().routines().start(id(), std::move(routine));
}

void Component::runCreateStep() {
    if (created_ || !alive()) return;
    // Set before onCreate, so a nested call cannot run the step twice.
    created_ = true;
    onCreate();
    if (alive()) updateLiveState();
}

void Component::destroy() {
    if (!alive()) return;
    // onDisable runs while the component still counts as alive.
    if (live_) {
        live_ = false;
        onDisable();
    }
    markDestroyed();
    auto& list = node_->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == this) {
            // Ownership moves out before the erase, which would otherwise delete this object
            // inside its own method.
            auto owned = std::move(*it);
            list.erase(it);
            world().bury(std::move(owned));
            return;
        }
}

}  // namespace eng
