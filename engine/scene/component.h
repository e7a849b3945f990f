// Base of every behaviour on a node. Lifecycle, in order:
//   onCreate     at once, when added (for templates: after the whole instance is built)
//   onEnable     whenever it becomes active and enabled (also right after onCreate)
//   onStart      once, before its first frame tick
//   onPhysics    every fixed 0.02 s physics tick while active and enabled
//   onFrame      every frame while active and enabled
//   onDisable    when it stops being active and enabled
//   onDestroy    at the end of the frame it was destroyed in
// onSceneLoaded reaches every live component after a scene load; onAppPause
// when the app goes to the background or returns.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/base/object.h"
#include "engine/time/routine.h"

namespace eng {

class Node;
class World;
class Fields;

// Gives a component its registry name: ENG_COMPONENT(Image)
#define ENG_COMPONENT(Name)                                 \
public:                                                     \
    static constexpr std::string_view kTypeName = #Name;    \
    std::string_view typeName() const override { return kTypeName; }

class Component : public Object {
public:
    ~Component() override = default;

    Node& node() const { return *node_; }
    World& world() const;
    virtual std::string_view typeName() const = 0;
    // Declares the fields that templates set and dumps show.
    virtual void fields(Fields&) {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Starts a routine owned by this component; it runs to its first wait now.
    RoutineId startRoutine(Routine routine);

    // ---- Calls that die with this component, for button actions, tween completions and delayed
    // calls: each holds a handle to the component and does nothing once it is gone.
    // `method` of this component (a C) with `args`, copied now.
    template <class C, class R, class... Params, class... Args>
    std::function<void()> callback(R (C::*method)(Params...), Args... args) {
        return [self = ownHandle<C>(), method, args...] {
            if (C* c = self.get()) (c->*method)(args...);
        };
    }
    // A few lines that need this component as a T: `body(self)`.
    template <class T, class Body>
    std::function<void()> whileAlive(Body body) {
        return [self = ownHandle<T>(), body = std::move(body)] {
            if (T* t = self.get()) body(*t);
        };
    }
    // `method` with `args` once, `seconds` of game time from now (a routine owned by this component).
    template <class C, class R, class... Params, class... Args>
    RoutineId after(float seconds, R (C::*method)(Params...), Args... args) {
        return startRoutine(delayedCall(seconds, callback(method, args...)));
    }
    // Removes this component at the end of the frame; absent to look-ups at once.
    void destroy();
    // Runs the creation step of a component attached with runCreate = false
    // (the template loader does this once the whole instance is built). Once only.
    void runCreateStep();

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onPhysics(float /*dt*/) {}
    virtual void onFrame(float /*dt*/) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onSceneLoaded(int /*buildIndex*/) {}
    // The app goes to the background (true) or comes back (false); a phone may
    // end a backgrounded app without another word, so save here.
    virtual void onAppPause(bool /*paused*/) {}

private:
    template <class T>
    Handle<T> ownHandle() {
        static_assert(std::is_base_of_v<Component, T>, "a component's call names one of its own classes");
        return Handle<T>(static_cast<T*>(this));
    }

    friend class Node;
    friend class World;
    void updateLiveState();  // fires onEnable / onDisable when the state flips

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;  // last reported active-and-enabled state
    bool destroyStepDone_ = false;
};

}  // namespace eng
