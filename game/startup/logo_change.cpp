// Logo language switch.
#include "game/startup/logo_change.h"

#include "engine/platform/platform_facts.h"
#include "engine/ui/image.h"

namespace game {

// Leaves the scene unchanged unless the system language is Chinese; then disables this node's
// image and activates the chineseLogo node.
void LogoChange::onStart() {
    if (!eng::platform::isChinese(eng::platform::systemLanguage())) return;
    if (auto* image = node().getComponent<eng::Image>()) image->setEnabled(false);
    if (eng::Node* chinese = chineseLogo.get()) chinese->setActive(true);
}

}  // namespace game
