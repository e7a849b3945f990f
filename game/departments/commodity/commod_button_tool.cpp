// A shelf item: its tap, its fade and the flight of its copy.
#include "game/departments/commodity/commod_button_tool.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "game/core/invoke_tool.h"
#include "game/departments/commodity/commodity_panel.h"
#include "game/panels/item_copy.h"

namespace game {

void CommodButtonTool::fields(eng::Fields& f) {
    f("commodPanel", commodPanel);
    f("thisButtonName", thisButtonName);
    f("cg", cg);
}

void CommodButtonTool::onStart() {
    // Both handles are looked up afresh here, replacing anything fields() put in them. A missing
    // fade group gives no warning, because FadeOutAndFly() then skips the fade and starts the
    // flight at once.
    cg = node().getComponent<eng::FadeGroup>();
    commodPanel = node().getComponentInParent<CommodityPanel>();
    if (!commodPanel) {
        eng::log::warning("CommodButtonTool: " + node().name() + " is not inside a CommodityPanel");
        return;
    }
    eng::Button* button = node().getComponent<eng::Button>();
    if (!button) {
        eng::log::warning("CommodButtonTool: " + node().name() + " has no button");
        return;
    }
    // The panel is read through the item's handle at each tap, so a tap that comes after the panel
    // has gone does nothing.
    button->addAction(whileAlive<CommodButtonTool>([](CommodButtonTool& item) {
        if (CommodityPanel* panel = item.commodPanel.get()) panel->OnItemTapped(item);
    }));
}

// The tweens are owned by the panel, so a close at any moment ends the whole trip.
void CommodButtonTool::FadeOutAndFly() {
    CommodityPanel* owner = commodPanel.get();
    eng::FadeGroup* group = cg.get();
    // Without a group there is nothing to fade, and without a panel ClickThisAnim() makes no copy
    // and returns.
    if (!owner || !group) {
        ClickThisAnim();
        return;
    }
    eng::tween::fade(group, 0, CommodityPanel::kFadeOutSeconds).owner(owner).onComplete(callback(&CommodButtonTool::ClickThisAnim));
}

void CommodButtonTool::ClickThisAnim() {
    CommodityPanel* owner = commodPanel.get();
    eng::Node* copy = owner ? CopyOverItself(node()) : nullptr;
    if (!copy) {  // nothing can fly: the shelf opens again
        // OnItemTapped() closed the taps before this trip began, and no arrival will come to open
        // them.
        if (owner) owner->OnFlightLost();
        return;
    }
    if (auto* image = copy->getComponent<eng::Image>()) image->setNativeSize();
    // The copy is only a picture in flight. With its tool left on, it would be a second item of
    // the same name that could be tapped or found as the wanted one.
    if (auto* tool = copy->getComponent<CommodButtonTool>()) tool->destroy();
    if (auto* group = copy->getComponent<eng::FadeGroup>()) group->destroy();  // fully seen while the item is faded
    eng::Handle<eng::Node> flying(copy);
    owner->FlyToWantedPicture(*copy, thisButtonName == owner->wantedName(), CommodityPanel::kFlySeconds, callback(&CommodButtonTool::OnArrival, flying));
}

void CommodButtonTool::OnArrival(eng::Handle<eng::Node> copy) {
    CommodityPanel* owner = commodPanel.get();
    if (!owner) return;
    // Three things start together on landing: the copy's 0.2 s rest, the item's 0.2 s fade back
    // and the judgement, which does not wait for the other two. From the tap that is about 0.2 s
    // of fade plus 1.0 s of flight, so the shelf takes taps again after some 1.2 s.
    owner->startRoutine(InvokeTool::InvokeMethord(CommodityPanel::kCopyStaysSeconds, [copy] {
        if (eng::Node* gone = copy.get()) gone->destroy();
    }));
    if (eng::FadeGroup* group = cg.get()) eng::tween::fade(group, 1, CommodityPanel::kFadeBackSeconds).owner(owner);
    owner->OnButtonClick(thisButtonName);
}

}  // namespace game
