// ADIconTool: finding the parent button, the endless pulse and leaving at the first tap.
#include "game/ads/ad_icon_tool.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace game {

namespace {
constexpr const char* kClothePanelType = "ClothePanel";
constexpr float kPulseStep = 0.2f;
}  // namespace

void ADIconTool::onStart() {
    eng::Node* parent = node().parent();
    eng::Button* button = parent ? parent->getComponent<eng::Button>() : nullptr;
    if (!button) {
        eng::log::message(std::string("没有找到按钮：") + (parent ? parent->name() : std::string()));
    } else {
        parentButton = button;
        button->addAction(callback(&ADIconTool::OnParentClick));
    }
    startPulse();
}

void ADIconTool::startPulse() {
    float s = node().localScale().y;
    eng::Node* badge = &node();
    eng::tween::sequence(this)
        .append(eng::tween::scale(badge, s * 1.2f, kPulseStep))
        .append(eng::tween::scale(badge, s, kPulseStep))
        .append(eng::tween::scale(badge, s * 0.8f, kPulseStep))
        .append(eng::tween::scale(badge, s, kPulseStep))
        .loops(-1, eng::LoopType::Restart);
}

void ADIconTool::OnParentClick() {
    if (isUnderClothePanel()) return;
    node().destroy();
}

bool ADIconTool::isUnderClothePanel() const {
    // Looked up by type name, so the badge needs nothing from the clothes department.
    for (const eng::Node* n = node().parent(); n; n = n->parent()) {
        for (size_t i = 0; i < n->componentCount(); ++i)
            if (n->component(i)->typeName() == kClothePanelType) return true;
    }
    return false;
}

}  // namespace game
