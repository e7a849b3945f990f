// The one live component of type T across the loaded scene and the
// persistent nodes. instance() looks it up when the stored one is gone;
// claim() is for a creation step: the first one wins and survives scene
// loads, later duplicates destroy their own node.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace eng {

template <class T>
class SceneSingleton {
public:
    // The stored instance, or the first active T in the world when it is gone.
    static T* instance() {
        if (!stored_ && World::current()) stored_ = World::current()->template findComponent<T>();
        return stored_.get();
    }
    static void setInstance(T* value) { stored_ = value; }
    // Whether an instance is stored, without any look-up.
    static bool hasInstance() { return static_cast<bool>(stored_); }

    // Returns true when `self` became the instance (and was made persistent);
    // false when another one exists, in which case self's node is destroyed.
    static bool claim(T* self) {
        T* existing = instance();
        if (existing && existing != self) {
            self->node().destroy();
            return false;
        }
        stored_ = self;
        self->world().markPersistent(&self->node());
        return true;
    }

private:
    static inline Handle<T> stored_;
};

}  // namespace eng
