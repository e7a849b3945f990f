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

#include <string_view>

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
