// MainThreadExecutor: the posting queue and the pump node that drains it.
#include "game/ads/main_thread_executor.h"

#include "engine/scene/world.h"
#include "game/ads/network_thread.h"

namespace game {

namespace {
// Carries work from other threads to the main thread. Actions are appended under a lock, and a
// persistent pump node runs them in posting order each frame.
constexpr const char* kPumpNodeName = "MainThreadPump";
}

MainThreadExecutor& MainThreadExecutor::instance() {
    static MainThreadExecutor executor;
    return executor;
}

void MainThreadExecutor::post(std::function<void()> action) {
    std::lock_guard<std::mutex> guard(lock_);
    queue_.push_back(std::move(action));
}

void MainThreadExecutor::runPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> guard(lock_);
        // Swapping releases the lock before actions run, so an action may call post without
        // deadlock; its new action waits for the next batch.
        batch.swap(queue_);
    }
    for (auto& action : batch) {
        action();
        ++actionsRun_;
    }
}

void MainThreadExecutor::ensurePump() {
    eng::World* world = eng::World::current();
    if (!world) return;
    // A second pump would advance the network threads twice per frame.
    if (world->persistentRoot().getComponentInChildren<MainThreadPump>(true)) return;
    eng::Node* node = world->createNode(kPumpNodeName);
    node->addComponent<MainThreadPump>();
    world->markPersistent(node);
}

void MainThreadPump::onFrame(float dt) {
    NetworkThread::advanceAll(dt);
    MainThreadExecutor::instance().runPending();
}

}  // namespace game
