// The world: every node of the loaded scene and of the persistent set, the
// component list that ticks, game time, routines, tweens, pointer input and
// the UI event system, and the recorded event stream.
//
// One frame, in order:
//   pointer events -> physics ticks (fixed 0.02 s) -> first-frame steps and
//   frame ticks -> routines -> tweens -> deferred destruction -> scene load
// Rendering follows, outside the world.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event_stream.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/time/clock.h"
#include "engine/time/routine.h"

namespace eng {

class Tweens;
class EventSystem;
class Pointer;
class PhysicsWorld;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The most recently created world that still exists (process-wide services use it).
    static World* current();

    // ---- nodes
    // A new node under `parent`, or at the top of the scene when parent is null.
    Node* createNode(std::string name, Node* parent = nullptr);
    // Top-level nodes of the loaded scene (their parent() is null).
    Node& sceneRoot() { return *sceneRoot_; }
    Node& persistentRoot() { return *persistentRoot_; }
    // Keeps the node's top-level ancestor alive across scene loads.
    void markPersistent(Node* node);

    // ---- look-ups over the scene and the persistent nodes (active ones only)
    Node* findByName(std::string_view name) const;
    Node* findByPath(std::string_view path) const;  // path from the top, "Canvas/panelHolder"; inactive too
    Node* findWithTag(std::string_view tag) const;
    std::vector<Node*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findComponent() const;
    template <class T>
    std::vector<T*> findComponents() const;

    // ---- frame
    void frame(float realSeconds);
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Routines& routines() { return routines_; }
    Tweens& tweens() { return *tweens_; }
    EventSystem& eventSystem() { return *eventSystem_; }
    Pointer& pointer() { return *pointer_; }
    Camera& camera() { return camera_; }
    Random& random() { return random_; }
    EventStream& events() { return events_; }
    const EventStream& events() const { return events_; }
    // Records an event at the current game time.
    void record(std::string type, nlohmann::json fields = nlohmann::json::object());
    // The 2D physics, made on first use; stepped on each physics tick before the stepper below.
    PhysicsWorld& physics();
    // Stepped once per physics tick before components' physics ticks.
    void setPhysicsStepper(std::function<void(float)> stepper) { physicsStepper_ = std::move(stepper); }

    // ---- scenes
    // Builds scene `buildIndex` under the scene root; installed by the app or test driver.
    using SceneBuilder = std::function<bool(World&, int buildIndex)>;
    void setSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }
    // Loads at the end of this frame: the scene's nodes go, the persistent ones stay.
    void loadScene(int buildIndex) { pendingScene_ = buildIndex; }
    // Loads now (start-up and tests).
    void loadSceneNow(int buildIndex);
    int sceneIndex() const { return sceneIndex_; }
    // False when the last scene load could not build its scene (the app loop ends the run or falls back).
    bool sceneBuilt() const { return sceneBuilt_; }

    // Tells every live component that the app went to the background or came back.
    void notifyAppPause(bool paused);

    // ---- internals used by Node and Component
    void registerComponent(Component* c) { components_.push_back(c); }
    void bury(std::unique_ptr<Node> node) { deadNodes_.push_back(std::move(node)); }
    void bury(std::unique_ptr<Component> c) { deadComponents_.push_back(std::move(c)); }
    // Frees what was destroyed during the frame, running the destruction steps.
    void flushDestroyed();
    size_t componentCount() const { return components_.size(); }

private:
    static std::vector<World*>& liveWorlds();
    void physicsPhase();
    void framePhase(float dt);
    void applySceneLoad();
    void forEachTopLevel(const std::function<bool(Node&)>& visit) const;

    std::unique_ptr<Node> sceneRoot_;
    std::unique_ptr<Node> persistentRoot_;
    std::vector<Component*> components_;
    std::vector<std::unique_ptr<Node>> deadNodes_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    Clock clock_;
    Routines routines_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Pointer> pointer_;
    std::unique_ptr<EventSystem> eventSystem_;
    std::unique_ptr<PhysicsWorld> physics_;  // freed after every node is gone
    Camera camera_;
    Random random_;
    EventStream events_;
    std::function<void(float)> physicsStepper_;
    SceneBuilder sceneBuilder_;
    int pendingScene_ = -1;
    int sceneIndex_ = -1;
    bool sceneBuilt_ = true;
    log::ListenerId logListener_ = 0;
};

namespace detail {
void collectActive(Node& node, const std::function<bool(Node&)>& visit, bool& stop);
}

template <class T>
T* World::findComponent() const {
    T* found = nullptr;
    forEachTopLevel([&](Node& top) {
        found = top.getComponentInChildren<T>(false);
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> World::findComponents() const {
    std::vector<T*> out;
    forEachTopLevel([&](Node& top) {
        for (T* t : top.getComponentsInChildren<T>(false))
            if (t->enabled()) out.push_back(t);
        return false;
    });
    return out;
}

}  // namespace eng
