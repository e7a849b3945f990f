// Demo controller: a tween sequence, a sound and a text change per tap.
#include "game/demo/demo_board.h"

#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace game {

void DemoBoard::onCreate() {
    if (eng::Button* button = playButton.get()) button->addAction([this] { onPlay(); });
}

void DemoBoard::onPlay() {
    eng::Node* target = star.get();
    eng::Button* button = playButton.get();
    // Without the star or the button the tap does nothing at all and is not counted either.
    if (!target || !button) return;
    ++taps_;
    if (eng::Text* text = label.get()) text->text = "Taps: " + std::to_string(taps_);
    eng::Audio::instance().playOneShot("AudioAsstes/Chooseright", 1.0f);
    // After a quick second tap the tweens of the first may still run; they are ended so that two
    // sets never drive the same node.
    eng::tween::kill(target, true);
    eng::tween::kill(&button->node(), true);
    // The turn is inserted at 0, so it spans the growing (0 to 0.2 s) and the shrinking (0.2 to
    // 0.6 s).
    eng::tween::sequence(this)
        .append(eng::tween::scale(target, 1.4f, 0.2f))
        .insert(0.0f, eng::tween::rotateLocal(target, {0, 0, 360}, 0.6f, eng::RotateMode::Beyond360))
        .append(eng::tween::scale(target, 1.0f, 0.4f));
    // A sequence of its own lets the button's 0.23 s press run beside the star's.
    eng::tween::sequence(this)
        .append(eng::tween::scale(&button->node(), 0.85f, 0.08f))
        .append(eng::tween::scale(&button->node(), 1.0f, 0.15f));
}

}  // namespace game
