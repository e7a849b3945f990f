// The closing net, its collecting frame, the broken net and the big net's look.
#include "game/departments/fish/net_tool.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/core/invoke_tool.h"
#include "game/departments/fish/fish_anim_tool.h"
#include "game/departments/fish/fish_panel.h"

namespace game {

namespace {
// Animates the net and collects what it closes on. PlayCatch runs the closing frames; during the
// last one isCatch lets the trigger callbacks add creatures to `fish`, and the routine then
// reports to the panel. If the panel decides the net tears, Broken shows the torn mesh, brings the
// net back and reopens casting through the panel. isCatch and `fish` are shared by all casts, so a
// new cast must not start before the last has reported; the panel closes casting for that reason.
constexpr size_t kFrames = 4;
constexpr size_t kClosedFrame = 3;

// A missing sprite leaves the present picture in place instead of blanking it.
void Show(eng::Image* image, const eng::SpritePtr& sprite) {
    if (image && sprite) image->sprite = sprite;
}
}  // namespace

void NetTool::fields(eng::Fields& f) {
    f("image", image);
    f("sprites", sprites);
    f("zhonegtiSprite", zhonegtiSprite);
    f("xiaSprite", xiaSprite);
    f("shangSprite", shangSprite);
    f("adSprites", adSprites);
    f.required("shangImage", shangImage);
    f.required("xiaImage", xiaImage);
    f("isCatch", isCatch);
}

void NetTool::onStart() {
    image = node().getComponent<eng::Image>();
    if (!image) eng::log::warning("NetTool: the net has no image");
    if (sprites.size() < kFrames) eng::log::warning("NetTool: the net needs four closing frames");
    if (eng::Node* t = torn()) t->setActive(false);
}

FishPanel* NetTool::panel() const { return node().getComponentInParent<FishPanel>(); }

eng::Node* NetTool::torn() const { return node().child(0); }

bool NetTool::isBroken() const {
    const eng::Node* t = torn();
    return t && t->activeSelf();
}

void NetTool::ShowFrame(size_t index) {
    if (index < sprites.size()) Show(image.get(), sprites[index]);
}

void NetTool::PlayCatch() { startRoutine(PlaycCatch()); }

// Three frames of closing, then the closed frame, during which the physics ticks collect; what was
// collected goes to the panel when the frame ends.
eng::Routine NetTool::PlaycCatch() {
    // Frames 0, 1 and 2 show at 0, 0.1 and 0.2 s; the closed frame runs from 0.3 to 0.4 s, and the
    // report follows.
    for (size_t frame = 0; frame < kClosedFrame; ++frame) {
        ShowFrame(frame);
        co_await eng::wait(kFrameSeconds);
    }
    isCatch = true;
    fish.clear();
    ShowFrame(kClosedFrame);
    co_await eng::wait(kFrameSeconds);
    isCatch = false;
    // Creatures destroyed since they were collected are dropped first, so a net holding nothing
    // but dead handles counts as empty and reopens casting.
    std::erase_if(fish, [](const eng::Handle<FishAnimTool>& f) { return !f; });
    ShowFrame(0);
    FishPanel* fishPanel = panel();
    if (!fishPanel) {
        eng::log::warning("NetTool: the net is not inside a FishPanel");
        co_return;
    }
    if (fish.empty())
        fishPanel->OnCatchLetGo();
    else
        fishPanel->OnFishCatch(fish);
}

void NetTool::Collect(const eng::Contact& contact) {
    if (!isCatch || contact.otherTag != "Fish") return;
    eng::Node* other = contact.other.get();
    FishAnimTool* creature = other ? other->getComponent<FishAnimTool>() : nullptr;
    if (!creature) return;
    eng::Handle<FishAnimTool> handle(creature);
    // Enter and stay both arrive here, so that creatures already inside when the net closes are
    // collected too; the same one can therefore be reported on several ticks.
    if (std::find(fish.begin(), fish.end(), handle) == fish.end()) fish.push_back(handle);
}

void NetTool::Broken() {
    // Disables just the image, not the node, because the torn mesh is a child of that node and has
    // to stay visible.
    if (eng::Image* mesh = image.get()) mesh->setEnabled(false);
    if (eng::Node* t = torn()) t->setActive(true);
    startRoutine(InvokeTool::InvokeMethord(kBrokenWaitSeconds, whileAlive<NetTool>([](NetTool& net) {
        eng::tween::moveLocal(&net.node(), kRestPlace, kBackSeconds).owner(&net).onComplete(net.whileAlive<NetTool>([](NetTool& whole) {
            // Reached 2 s after the tear: 1 s of waiting and 1 s of travel. The whole mesh is
            // restored before the panel allows the next cast.
            if (eng::Image* mesh = whole.image.get()) mesh->setEnabled(true);
            if (eng::Node* t = whole.torn()) t->setActive(false);
            if (FishPanel* fishPanel = whole.panel()) fishPanel->OnCatchLetGo();
        }));
    })));
}

void NetTool::ChangeSprites() {
    Show(image.get(), zhonegtiSprite);
    Show(shangImage.get(), xiaSprite);
    Show(xiaImage.get(), shangSprite);
    // The closing frames are replaced as a full set or not at all, because PlaycCatch uses indices
    // 0 to 3.
    if (adSprites.size() >= kFrames)
        sprites = adSprites;
    else
        eng::log::warning("NetTool: the big net needs four closing frames; the small net's stay");
}

}  // namespace game
