// Department signs, panel creation and the refusal.
#include "game/shopfloor/ui_controler.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/armature.h"
#include "engine/base/log.h"
#include "engine/resources/resource_store.h"
#include "engine/resources/template.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/ads/googel_ad_mob_manager.h"
#include "game/core/department_facts.h"
#include "game/hub/game_controler.h"
#include "game/core/invoke_tool.h"
#include "game/core/model.h"
#include "game/core/singleton.h"
#include "game/core/tool_bool.h"
#include "game/panels/press_squash.h"
#include "game/panels/base_panel.h"
#include "game/shopfloor/animation_show_controler.h"
#include "game/shopfloor/player_controler.h"
#include "game/grownups/go_home.h"

namespace game {

namespace {

// Turns sign taps and the finished shopping list into open panels, with InitTheGamePanel as the
// common gate. A tapped sign pulses first and asks for its panel when the pulse ends; the checkout
// asks after a delay. The gate tests the ToolBool flags, then whether a department is still
// wanted, then whether the panel already exists. onStart must come first, as it fetches the model
// behind the wanted test, fills the sign map and finds the panel holder.
constexpr float kSignPulse = 1.1f;
constexpr float kSignPulseSeconds = 0.15f;
constexpr float kCheckoutDelay = 1.8f;
constexpr float kRefusalSeconds = 2.42f;
constexpr double kPhoneShape = 1.7777778;
constexpr double kTabletShape = 1.333984375;

// The sticker album has a sign of its own beside the nine departments' signs.
constexpr const char* kStickersSign = "StickersButton";

// Whether the panel has a tablet variant: the resource store is asked for "UIPanel/NAME_Ipad".
bool HasTabletVariant(GamePanel panel) {
    return eng::ResourceStore::instance().filePath(eng::ResourceKind::Json, "UIPanel/" + GamePanelName(panel) + "_Ipad").has_value();
}

AnimationShowControler* animations(eng::World& world) { return world.findComponent<AnimationShowControler>(); }

}  // namespace

void UIControler::fields(eng::Fields& f) {
    f("model", model);
    f("Ctrl", Ctrl);
    f("isAspectIpad", isAspectIpad);
    f("panelHolder", panelHolder);
}

void UIControler::onStart() {
    Singleton<GoogelAdMobManager>::Instance().LoadRewardVideo();
    model = node().getComponent<Model>();
    Ctrl = node().getComponent<GameControler>();
    for (const DepartmentFacts& department : AllDepartments()) WireSign(std::string(department.signNode), department.panel);
    WireSign(kStickersSign, GamePanel::StickersPanel);
    panelHolder = world().findByName("panelHolder");
    if (eng::Node* back = world().findByName("ScenceButton")) {
        eng::Button* button = back->getComponent<eng::Button>();
        if (!button) button = back->addComponent<eng::Button>();
        PressSquash::AddTo(*back);
        // The action keeps a handle rather than the pointer, so a tap does nothing once the node
        // is gone.
        eng::Handle<eng::Node> home(back);
        button->addAction([home] {
            if (eng::Node* tapped = home.get()) GoHome(*tapped);
        });
    } else {
        eng::log::warning("UIControler: no back button \"ScenceButton\"");
    }
    JudgeIsWidthScreen();
}

void UIControler::WireSign(const std::string& nodeName, GamePanel panel) {
    eng::Node* sign = world().findByName(nodeName);
    if (!sign) {
        eng::log::warning("UIControler: no sign \"" + nodeName + "\"");
        return;
    }
    eng::Button* button = sign->addComponent<eng::Button>();
    panelAnimShowDict[panel] = sign;
    eng::Handle<eng::Node> signNode(sign);
    // whileAlive covers this component and the handle covers the sign, as either may go first. A
    // tap on a moving sign is dropped, which also keeps one tap from asking for the panel twice.
    button->addAction(whileAlive<UIControler>([signNode, panel](UIControler& ui) {
        eng::Node* tapped = signNode.get();
        if (tapped && !eng::tween::isTweening(tapped)) ui.PulseSign(*tapped, panel, true);
    }));
}

// To 1.1 times the resting scale and back, 0.15 s each way; then, for a tap, the panel.
void UIControler::PulseSign(eng::Node& sign, GamePanel panel, bool openAfter) {
    // The current scale is taken as the resting one, so callers test isTweening first. A pulse
    // begun at 1.05 would swell to 1.155 and settle at 1.05 instead of 1.
    float rest = sign.localScale().y;
    eng::Handle<eng::Node> signNode(&sign);
    auto settled = whileAlive<UIControler>([panel, openAfter](UIControler& ui) {
        if (openAfter) ui.InitTheGamePanel(panel);
    });
    // The way back starts only when the swelling is complete, and `settled` runs after both, so a
    // tapped sign asks for its panel about 0.3 s after the tap.
    eng::tween::scale(&sign, kSignPulse * rest, kSignPulseSeconds).onComplete([signNode, rest, settled] {
        eng::tween::scale(signNode.get(), rest, kSignPulseSeconds).onComplete(settled);
    });
}

void UIControler::PlayPanelScale(GamePanel panel) {
    auto found = panelAnimShowDict.find(panel);
    if (found == panelAnimShowDict.end()) return;
    eng::Node* sign = found->second.get();
    if (sign && !eng::tween::isTweening(sign)) PulseSign(*sign, panel, false);
}

bool UIControler::IsWanted(GamePanel panel) const {
    const Model* visit = model.get();
    // Without a model nothing is wanted, so each department is refused.
    if (!visit) return false;
    return std::any_of(visit->needToBuy.begin(), visit->needToBuy.end(),
                       [panel](const NeedToBuy& n) { return n.needBuyPanel == panel && !n.isSucceedBuy; });
}

std::string UIControler::TemplateNameFor(GamePanel panel) const {
    std::string name = GamePanelName(panel);
    // A tablet screen alone is not enough: a panel without a tablet template keeps its plain name.
    if (isAspectIpad && HasTabletVariant(panel)) name += "_Ipad";
    return name;
}

BasePanel* UIControler::InitTheGamePanel(GamePanel panel) {
    // isOpeningPanel shuts out each panel, while isCanInstanceTheGamePanel makes an exception for
    // the sticker album.
    bool closed = ToolBool::isOpeningPanel ||
                  (!ToolBool::isCanInstanceTheGamePanel && panel != GamePanel::StickersPanel);
    if (closed) return nullptr;
    // Only departments have to be on the list; the checkout and the sticker album skip this test.
    if (IsDepartment(panel) && !IsWanted(panel)) {
        ShowNotBuy();
        return nullptr;
    }
    // Measured again here because TemplateNameFor reads isAspectIpad and the screen may have
    // changed shape since onStart.
    JudgeIsWidthScreen();
    std::string name = TemplateNameFor(panel);
    if (world().findByName(name + "(Clone)")) {
        eng::log::warning("已经存在这个面板了，不可以重复实例化！");
        return nullptr;
    }
    std::string path = "UIPanel/" + name;
    eng::Node* instance = eng::instantiate(world(), path, panelHolder.get());
    if (!instance) {
        eng::log::error("UIControler: no panel template \"" + path + "\"");
        return nullptr;
    }
    return instance->getComponent<BasePanel>();
}

void UIControler::OnBuyAllItem() {
    // The flags are tested when the delay ends, not now, so a panel being opened at that moment
    // keeps the checkout from appearing.
    startRoutine(InvokeTool::InvokeMethord(kCheckoutDelay, [this] { InitTheGamePanel(GamePanel::CheckstandPanel); }));
}

void UIControler::ShowNotBuy() {
    if (AnimationShowControler* a = animations(world())) a->ShowPlayerAnim(PlayerAnim::Zheng_TurnHead, -1);
    startRoutine(InvokeTool::InvokeMethord(kRefusalSeconds, [this] {
        PlayerControler* shopper = world().findComponent<PlayerControler>();
        eng::Armature* now = shopper ? shopper->NowPlayer() : nullptr;
        // Goes back to the side view only if the front view still shows; a switch made during the
        // 2.42 s is left alone.
        if (now && now->node().name() == "PlayerZheng")
            if (AnimationShowControler* a = animations(world())) a->ShowPlayerAnim(PlayerAnim::Ce_Idle, -1);
    }));
}

bool UIControler::IsTabletShape(int width, int height) {
    // An unusable size counts as a phone, which also keeps the division below from meeting a zero
    // height.
    if (width <= 0 || height <= 0) return false;
    // A screen narrower than 4:3 shows the 4:3 layout across its width (see Camera).
    double r = std::max(static_cast<double>(width) / height, kTabletShape);
    // The dividing line lies near 1.556, and a tie goes to the tablet. 1920 x 1200 gives 1.6 and
    // stays a phone; 1500 x 1000 gives 1.5 and is a tablet. 1080 x 1920 gives 0.5625, is raised to
    // 1.334 and is a tablet too.
    return !(std::fabs(r - kPhoneShape) < std::fabs(r - kTabletShape));
}

void UIControler::JudgeIsWidthScreen() {
    const eng::Camera& camera = world().camera();
    isAspectIpad = IsTabletShape(camera.screenWidth(), camera.screenHeight());
}

}  // namespace game
