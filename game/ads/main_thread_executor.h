// MainThreadExecutor: actions posted from any thread, run on the main thread each frame.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/component.h"

namespace game {

// A mutex-guarded queue of actions. Other threads only post; the main thread
// runs them, in the order posted, from a persistent pump component's frame tick.
class MainThreadExecutor {
public:
    static MainThreadExecutor& instance();

    // Queues `action` to run on the main thread (any thread).
    void post(std::function<void()> action);
    // Runs every action queued so far (main thread).
    void runPending();
    // How many actions have run (any thread; tests wait on it).
    size_t actionsRun() const { return actionsRun_.load(); }
    // Makes sure the current world drains this queue every frame (main thread).
    void ensurePump();

private:
    std::mutex lock_;
    std::vector<std::function<void()>> queue_;
    std::atomic<size_t> actionsRun_{0};
};

// Drains MainThreadExecutor::instance() on each frame tick; lives on a persistent node.
class MainThreadPump final : public eng::Component {
    ENG_COMPONENT(MainThreadPump)
public:
    // Hands the frame's game time to the network threads (waiting for what fell due), then runs
    // whatever they posted.
    void onFrame(float dt) override;
};

}  // namespace game
