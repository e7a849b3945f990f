// A scale button: the pulses in turn, the choice and the wobble.
#include "game/departments/vegetables/vegetable_scale_tool.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/core/audio_controler.h"
#include "game/core/ex_transform.h"
#include "game/departments/vegetables/take_weight_panel.h"

namespace game {

namespace {
using Sound = AudioControler::SoundEffectEnum;

// Runs one scale button: a routine started in onStart pulses it at intervals, while a press goes
// through Choose on its own path. Choose compares the button's name with the panel's targetName,
// so the panel must know its produce before a press can be right. A match is passed to the panel,
// and a miss only sounds and wobbles here. Both animations are driven by the step tables below.
struct ScaleStep {
    float factor, seconds;
};
constexpr ScaleStep kPulse[] = {{1.15f, 0.2f}, {0.85f, 0.2f}, {1.15f, 0.2f}, {0.85f, 0.2f}, {1, 0.1f}};

struct TurnStep {
    float degrees, seconds;
};
// The first swing covers 30 degrees in 0.2 s and the next two cover 60 degrees in 0.4 s, so the
// speed stays the same; the closing 0 leaves the button upright.
constexpr TurnStep kWobble[] = {{30, 0.2f}, {-30, 0.4f}, {30, 0.4f}, {0, 0.4f}};
}  // namespace

void VegetableScaleTool::fields(eng::Fields& f) {
    f("thisVegetableName", thisVegetableName);
    f("isAnim", isAnim);
}

void VegetableScaleTool::onStart() {
    eng::Button* button = node().getComponent<eng::Button>();
    if (!button) button = node().addComponent<eng::Button>();
    button->addAction(callback(&VegetableScaleTool::Choose));
    startRoutine(Pulses());
}

eng::Routine VegetableScaleTool::Pulses() {
    int index = std::max(0, EXTransform::GetTheIndexOfTheParent(node()));
    // Sibling 0 first pulses after 2 s and sibling 3 after 2 + 0.8 * 3 = 4.4 s. The clamp above
    // keeps a negative index from shortening the wait.
    co_await eng::wait(kFirstPulseSeconds + kPulseSpacingSeconds * static_cast<float>(index));
    while (!isAnim) {
        Pulse();
        co_await eng::wait(kPulseEverySeconds);
    }
}

void VegetableScaleTool::Pulse() {
    AudioControler::PlaySound(Sound::Ding, 1);
    float s = node().localScale().x;
    eng::SequenceRef pulse = eng::tween::sequence(this);
    // Each factor is applied to the scale read at the start, not to the previous step: from 0.8
    // the button goes to 0.92, 0.68, 0.92, 0.68 and back to 0.8. The steps take 0.9 s, well inside
    // the 5 s interval, so its own pulses do not overlap.
    for (const ScaleStep& step : kPulse) pulse.append(eng::tween::scale(&node(), step.factor * s, step.seconds));
}

void VegetableScaleTool::Choose() {
    TakeWeightPanel* panel = node().getComponentInParent<TakeWeightPanel>();
    if (!panel) {
        eng::log::warning("VegetableScaleTool: " + node().name() + " is not on a TakeWeightPanel");
        return;
    }
    if (thisVegetableName != panel->targetName) {
        ShowNoAnim();
        return;
    }
    panel->OnButtonSucceedClick(node(), thisVegetableName);
}

void VegetableScaleTool::ShowNoAnim() {
    AudioControler::PlaySound(Sound::ChooseError, 1);
    wobble_.kill();  // a press during a wobble starts it again from where the button leans
    wobble_ = eng::tween::sequence(this);
    for (const TurnStep& step : kWobble) wobble_.append(eng::tween::rotateLocal(&node(), {0, 0, step.degrees}, step.seconds));
}

void VegetableScaleTool::Disable() {
    if (eng::Button* button = node().getComponent<eng::Button>()) button->interactable = false;
}

}  // namespace game
