// The panel base: creation-time set-up, the guide-aiming routine, closing, and the steps every
// department game shares.
#include "game/panels/base_panel.h"

#include "engine/base/log.h"
#include "engine/particles/particle_effect.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "game/core/audio_controler.h"
#include "game/hub/game_controler.h"
#include "game/core/get_sprite.h"
#include "game/core/model.h"
#include "game/core/tool_bool.h"
#include "game/panels/base_gruid_controler.h"

namespace game {

namespace {
constexpr float kFirstAimSeconds = 0.5f;
constexpr float kAimRefreshSeconds = 1.0f;
constexpr float kSparkleKeepSeconds = 0.3f;
constexpr float kCloseAfterReportSeconds = 0.5f;
constexpr float kFlashHalfSeconds = 0.1f;
constexpr int kErrorFlashes = 3;
constexpr float kRightFadeSeconds = 0.2f;
constexpr float kSparkleAskedSeconds = 0.5f;

using Sound = AudioControler::SoundEffectEnum;

// Pulses the wanted picture: up to peak, down below its size, back.
void PulseWanted(const eng::Component* owner, eng::Node* node, float peak) {
    float s = node->localScale().x;
    eng::tween::sequence(owner)
        .append(eng::tween::scale(node, peak * s, 0.2f))
        .append(eng::tween::scale(node, 0.85f * s, 0.35f))
        .append(eng::tween::scale(node, s, 0.2f));
}
}  // namespace

void BasePanel::fields(eng::Fields& f) {
    f("closeButton", closeButton);
    f("Ctrl", Ctrl);
    f("isLockPanel", isLockPanel);
    f("gruidControler", gruidControler);
    f("correctTransform", correctTransform_);
}

void BasePanel::onCreate() { InitThePanel(); }

void BasePanel::onDestroy() {}

void BasePanel::InitThePanel() {
    Ctrl = world().findComponent<GameControler>();
    if (!Ctrl) eng::log::warning("BasePanel: no GameControler in the scene for " + node().name());

    if (eng::Button* close = closeButton.get()) {
        eng::Handle<BasePanel> self(this);
        close->addAction([self] {
            if (BasePanel* panel = self.get()) panel->Close();
        });
    } else {
        eng::log::warning("BasePanel: " + node().name() + " has no closeButton");
    }

    gruidControler = node().addComponent<BaseGruidControler>();
    startRoutine(UpdateTheGruid());

    if (isLockPanel) ToolBool::isOpeningPanel = true;
}

eng::Routine BasePanel::UpdateTheGruid() {
    co_await eng::wait(kFirstAimSeconds);
    for (;;) {
        BaseGruidControler* guide = gruidControler.get();
        if (!guide) co_return;
        if (eng::Node* target = getCorrectTransform()) {
            eng::Vec3 at = target->position();
            eng::Vec2 stored = guide->GetTheCorrection();
            if (at.x != stored.x || at.y != stored.y) InitTheGruid();
        } else {
            guide->SetZero();
        }
        co_await eng::wait(kAimRefreshSeconds);
    }
}

void BasePanel::ClickTheErrorItem() {
    if (BaseGruidControler* g = gruidControler.get()) g->SetError();
}

eng::Node* BasePanel::getCorrectTransform() { return correctTransform_.get(); }

void BasePanel::setCorrectTransform(eng::Node* node) { correctTransform_ = node; }

void BasePanel::Close() {
    if (isLockPanel) ToolBool::isOpeningPanel = false;
    node().destroy();
}

eng::ParticleEffect* BasePanel::ShowParasticalSystem(eng::Node* node, float /*keepTime*/) {
    GameControler* ctrl = Ctrl.get();
    if (!ctrl) {
        eng::log::warning("BasePanel: no GameControler to play the sparkle");
        return nullptr;
    }
    return ctrl->ShowParasticalSystem(GameControler::ParType::MyParticalSystem, node, kSparkleKeepSeconds);
}

void BasePanel::InitTheGruid() {
    if (BaseGruidControler* g = gruidControler.get()) g->InitTheGruid(getCorrectTransform());
}

void BasePanel::SetSuccess() {
    if (BaseGruidControler* g = gruidControler.get()) g->SetSuccess();
}

void BasePanel::SetContinue() {
    if (BaseGruidControler* g = gruidControler.get()) g->SetContinue();
}

void BasePanel::ShowTheGruid() {
    if (BaseGruidControler* g = gruidControler.get()) g->ShowTheGruid();
}

// ---- department steps

int BasePanel::FindNeedToBuyIndex(GamePanel department) const {
    const GameControler* ctrl = Ctrl.get();
    const Model* model = ctrl ? ctrl->model.get() : nullptr;
    if (!model) return -1;
    for (size_t i = 0; i < model->needToBuy.size(); ++i)
        if (model->needToBuy[i].needBuyPanel == department) return static_cast<int>(i);
    return -1;
}

NeedToBuy& BasePanel::NeedToBuyAt(int index) {
    GameControler* ctrl = Ctrl.get();
    Model* model = ctrl ? ctrl->model.get() : nullptr;
    if (model && index >= 0 && index < static_cast<int>(model->needToBuy.size())) return model->needToBuy[index];
    return defaultEntry_;
}

void BasePanel::ShowWantedPicture(eng::Image& image, const std::string& sprite, float peak) {
    image.sprite = GetSprite::GetTheSprite(sprite);
    if (!image.sprite) eng::log::warning("BasePanel: no sprite \"Sprites/" + sprite + "\" for the wanted picture");
    image.setNativeSize();
    PulseWanted(this, &image.node(), peak);
}

void BasePanel::ShowWrongChoice(eng::FadeGroup& errorOverlay) {
    ClickTheErrorItem();
    AudioControler::PlaySound(Sound::ChooseError, 1);
    eng::tween::kill(&errorOverlay);
    eng::SequenceRef flashes = eng::tween::sequence(this);
    for (int i = 0; i < kErrorFlashes; ++i) {
        flashes.append(eng::tween::fade(&errorOverlay, 1, kFlashHalfSeconds));
        flashes.append(eng::tween::fade(&errorOverlay, 0, kFlashHalfSeconds));
    }
}

void BasePanel::ShowRightChoice(eng::FadeGroup& rightOverlay, eng::Node& sparkleAt, int index, float reportDelay) {
    SetSuccess();
    AudioControler::PlaySound(Sound::Chooseright, 1);
    eng::Handle<eng::Node> sparkle(&sparkleAt);
    eng::Handle<BasePanel> self(this);
    // The report is counted from the sparkle, at the end of the overlay's fade.
    eng::tween::fade(&rightOverlay, 1, kRightFadeSeconds).owner(this).onComplete([self, sparkle, index, reportDelay] {
        BasePanel* panel = self.get();
        if (!panel) return;
        if (sparkle) panel->ShowParasticalSystem(sparkle.get(), kSparkleAskedSeconds);
        panel->startRoutine(panel->ReportAndClose(index, reportDelay));
    });
}

eng::Routine BasePanel::ReportAndClose(int index, float reportDelay) {
    if (reportDelay > 0) co_await eng::wait(reportDelay);
    if (GameControler* ctrl = Ctrl.get())
        ctrl->OnSucceedBuyItem(NeedToBuyAt(index));
    else
        eng::log::warning("BasePanel: no GameControler to report the bought item to");
    co_await eng::wait(kCloseAfterReportSeconds);
    Close();
}

}  // namespace game
