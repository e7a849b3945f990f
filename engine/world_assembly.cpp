// The parts of the world that reach the floors above the scene: making and
// freeing its tweens, pointer, event system and physics, and the frame that
// steps them. Here at the engine's top, so engine/scene/ includes none of them.
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/physics/physics_world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/event_system.h"

namespace eng {

World::World()
    : sceneRoot_(std::make_unique<Node>(*this, "scene")),
      persistentRoot_(std::make_unique<Node>(*this, "persistent")),
      routines_(clock_),
      tweens_(std::make_unique<Tweens>(*this)),
      pointer_(std::make_unique<Pointer>()),
      eventSystem_(std::make_unique<EventSystem>(*this)) {
    sceneRoot_->worldRoot_ = true;
    persistentRoot_->worldRoot_ = true;
    liveWorlds().push_back(this);
    logListener_ = log::addListener([this](log::Level level, std::string_view text) {
        record("log", {{"level", log::levelName(level)}, {"text", std::string(text)}});
    });
}

World::~World() {
    log::removeListener(logListener_);
    // Everything still alive runs its destruction step (the game saves on the way out).
    for (Node* root : {sceneRoot_.get(), persistentRoot_.get()})
        while (root->childCount() > 0) root->child(root->childCount() - 1)->destroy();
    flushDestroyed();
    physics_.reset();
    tweens_.reset();
    std::erase(liveWorlds(), this);
}

PhysicsWorld& World::physics() {
    if (!physics_) physics_ = std::make_unique<PhysicsWorld>();
    return *physics_;
}

void World::frame(float realSeconds) {
    float dt = clock_.beginFrame(realSeconds);
    eventSystem_->process();
    physicsPhase();
    framePhase(dt);
    routines_.update();
    tweens_->update(dt);
    flushDestroyed();
    applySceneLoad();
}

void World::physicsPhase() {
    while (clock_.takePhysicsTick()) {
        if (physics_) physics_->step(Clock::kFixedStep);
        if (physicsStepper_) physicsStepper_(Clock::kFixedStep);
        size_t n = components_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = components_[i];
            if (c->started_ && c->isActiveAndEnabled()) c->onPhysics(Clock::kFixedStep);
        }
    }
}

}  // namespace eng
