// The scene singleton base for components: the first one wins and survives scene loads;
// later duplicates destroy their own node.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_singleton.h"

namespace game {

// Derive as `class GameManager final : public SingletonMono<GameManager>`.
template <class T>
class SingletonMono : public eng::Component {
public:
    // The one live T; looked up among the active components when the stored one is gone.
    static T* Instance() { return eng::SceneSingleton<T>::instance(); }
    static void SetInstance(T* value) { eng::SceneSingleton<T>::setInstance(value); }
    // Whether one is stored, without a look-up.
    static bool HasInstance() { return eng::SceneSingleton<T>::hasInstance(); }

    // Claims the instance (a later duplicate destroys its node and stops here), then Initialize().
    void onCreate() override {
        if (!eng::SceneSingleton<T>::claim(static_cast<T*>(this))) return;
        Initialize();
    }
    // Runs once, for the instance that won.
    virtual void Initialize() {}
};

}  // namespace game
