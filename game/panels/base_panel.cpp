// The panel base: creation-time set-up, the guide-aiming routine and closing.
#include "game/panels/base_panel.h"

#include "engine/base/log.h"
#include "engine/particles/particle_effect.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/edge_fill.h"
#include "engine/scene/rect_size.h"
#include "game/hub/game_controler.h"
#include "game/core/tool_bool.h"
#include "game/panels/base_gruid_controler.h"
#include "game/panels/press_squash.h"

namespace game {

namespace {
// The delay lets a subclass name its target in its first-frame set-up before the guide is first
// aimed.
constexpr float kFirstAimSeconds = 0.5f;
constexpr float kAimRefreshSeconds = 1.0f;
constexpr float kSparkleKeepSeconds = 0.3f;

}  // namespace

// InitThePanel reads closeButton and isLockPanel, so both must be filled in before onCreate runs.
// Ctrl and gruidControler are assigned there instead.
void BasePanel::fields(eng::Fields& f) {
    f("closeButton", closeButton);
    f("Ctrl", Ctrl);
    f("isLockPanel", isLockPanel);
    f("gruidControler", gruidControler);
    f("correctTransform", correctTransform_);
}

void BasePanel::onCreate() {
    // Called here and not inside InitThePanel, so a subclass that replaces InitThePanel still gets
    // its shade stretched.
    DimToTheEdges();
    InitThePanel();
}

// A panel's "Dim" (the shade over the floor) reaches every edge of any screen shape, portrait too.
void BasePanel::DimToTheEdges() {
    for (size_t i = 0; i < node().childCount(); ++i) {
        eng::Node* dim = node().child(i);
        // Only direct children are looked at. A Dim that already has an EdgeFill keeps its own
        // settings, and one without a RectSize is left alone.
        if (dim->name() != "Dim" || dim->getComponent<eng::EdgeFill>() || !dim->getComponent<eng::RectSize>()) continue;
        eng::EdgeFill* fill = dim->addComponent<eng::EdgeFill>();
        fill->left = fill->right = fill->top = fill->bottom = true;
        fill->stretch();
    }
}

void BasePanel::onDestroy() {}

void BasePanel::InitThePanel() {
    // A scene without the hub only brings a warning: the panel still opens, so code that uses Ctrl
    // must check it for null.
    Ctrl = world().findComponent<GameControler>();
    if (!Ctrl) eng::log::warning("BasePanel: no GameControler in the scene for " + node().name());

    if (eng::Button* close = closeButton.get()) {
        PressSquash::AddTo(close->node());
        close->addAction(callback(&BasePanel::Close));
    } else {
        eng::log::warning("BasePanel: " + node().name() + " has no closeButton");
    }

    // The guide has to exist by the routine's first check, because UpdateTheGruid ends for good
    // when this handle is empty. A replacement InitThePanel that skips this step turns the guide
    // calls below into no-ops.
    gruidControler = node().addComponent<BaseGruidControler>();
    startRoutine(UpdateTheGruid());

    if (isLockPanel) ToolBool::isOpeningPanel = true;
}

// Polls instead of being told of changes, so a target that moves, or another one chosen by an
// override of getCorrectTransform, is picked up within a second. If the guide holds (2, 1) and the
// target now stands at (3, 1), the x values differ and the guide is aimed again; a target that
// stays put costs only the comparison.
eng::Routine BasePanel::UpdateTheGruid() {
    co_await eng::wait(kFirstAimSeconds);
    for (;;) {
        BaseGruidControler* guide = gruidControler.get();
        // The handle is read again after each wait, since the guide may have gone in the meantime.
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

// Only stores the node; the guide follows on the routine's next pass unless InitTheGruid is called
// first.
void BasePanel::setCorrectTransform(eng::Node* node) { correctTransform_ = node; }

void BasePanel::Close() {
    // The same test as at set-up, so closing a panel that took no lock does not release one held
    // by another panel.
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
    // Goes through the virtual getter, so a subclass can aim the hand by overriding it, without
    // storing a node.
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

}  // namespace game
