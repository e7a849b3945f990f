// Title: start button, breathing, tap sound.
#include "game/startup/load_controler.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/core/audio_controler.h"

namespace game {

// Runs the title screen: onStart gives the start button its jump to scene 2 and sets it breathing,
// while onFrame looks after the tap sound. breathe tests its handle after each wait, so the
// endless loop stops once the button is gone.
eng::Routine breathe(eng::Node* button) {
    eng::Handle<eng::Node> target(button);
    co_await eng::wait(1.0f);
    for (;;) {
        if (!target) co_return;
        eng::tween::scale(target.get(), 1.1f, 0.1f);
        co_await eng::wait(0.1f);
        if (!target) co_return;
        eng::tween::scale(target.get(), 0.9f, 0.2f);
        co_await eng::wait(0.2f);
        if (!target) co_return;
        eng::tween::scale(target.get(), 1.0f, 0.1f);
        // This wait includes the 0.1 s return to 1, so the button rests for 0.9 s.
        co_await eng::wait(1.0f);
    }
}

void LoadControler::onStart() {
    eng::Node* start = world().findByName("StartButton");
    eng::Button* button = start ? start->getComponent<eng::Button>() : nullptr;
    // Without the button the title has no way on from here, but onFrame still runs.
    if (!button) {
        eng::log::warning("LoadControler: no \"StartButton\" with a button in the scene");
        return;
    }
    button->addAction([this] { world().loadScene(2); });
    start->setAmbientMotion(true);
    startRoutine(breathe(start));
}

void LoadControler::onFrame(float) { AudioControler::PlayTapSound(world(), drawList_, hits_); }

}  // namespace game
