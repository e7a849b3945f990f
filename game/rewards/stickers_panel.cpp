// The sticker album: colours, page turns and the end-of-visit opening.
#include "game/rewards/stickers_panel.h"

#include <string>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "game/core/model.h"
#include "game/grownups/go_home.h"
#include "game/hub/game_controler.h"

namespace game {

namespace {
constexpr float kTurnSeconds = 0.8f;
constexpr float kBounceSeconds = 0.4f;
// A distance past the end page, not a position: the left end swings out to 500, the right end to
// -2224 - 500 = -2724.
constexpr float kBounceBeyond = 500;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeStrength = 0.5f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
}  // namespace

void StickersPanel::fields(eng::Fields& f) {
    BasePanel::fields(f);
    f("images", images);
    f.required("panelHolder", panelHolder);
}

// The cut-offs are literals that fit three pages 1112 wide, so a change to kPageWidth or
// kPageCount needs them changed too. Both tests are strict: -551 and -1663 themselves give the
// middle page. For example, -600 gives -1112 and -1700 gives -2224.
float StickersPanel::NearestPageX(float x) {
    if (x > -551) return PageX(0);
    if (x < -1663) return PageX(kPageCount - 1);
    return PageX(1);
}

void StickersPanel::onStart() {
    if (images.size() != kStickerCount)
        eng::log::warning("StickersPanel: the album needs " + std::to_string(kStickerCount) + " sticker images, has " +
                          std::to_string(images.size()));
    ColourOwnedStickers();
    WireButton("rightButton", &StickersPanel::NextPage);
    WireButton("leftButton", &StickersPanel::PreviousPage);
}

// Owned stickers show in full colour; the others keep the template's faded look.
void StickersPanel::ColourOwnedStickers() {
    const Model* model = Ctrl ? Ctrl->model.get() : nullptr;
    if (!model) {
        eng::log::warning("StickersPanel: no visit model; every sticker stays faded");
        return;
    }
    // Stops at the shorter of the two lists, so a missing image or a short ownership list leaves
    // the rest faded instead of reading past the end.
    for (size_t i = 0; i < images.size() && i < model->isHaveStickers.size(); ++i)
        if (model->isHaveStickers[i] >= 1)
            if (eng::Image* sticker = images[i].get()) sticker->color = eng::Color::white();
}

void StickersPanel::WireButton(const char* name, void (StickersPanel::*turn)()) {
    eng::Node* found = node().find(name);
    eng::Button* button = found ? found->getComponent<eng::Button>() : nullptr;
    if (!button) {
        eng::log::warning(std::string("StickersPanel: no button \"") + name + "\"");
        return;
    }
    button->addAction(callback(turn));
}

void StickersPanel::PreviousPage() {
    eng::Node* strip = panelHolder.get();
    // The target is worked out from where the strip is now, so a tap during a turn would aim
    // between two pages; it is dropped instead.
    if (eng::tween::isTweening(strip)) return;
    float e = strip->localPosition().x + kPageWidth;
    // From page 1, -1112 + 1112 = 0 is not above 0, so the strip turns to page 0; from page 0 the
    // result is 1112 and it bounces.
    if (e > 0) Bounce(kBounceBeyond, PageX(0));
    else eng::tween::moveLocalX(strip, e, kTurnSeconds).owner(this);
}

void StickersPanel::NextPage() {
    eng::Node* strip = panelHolder.get();
    if (eng::tween::isTweening(strip)) return;
    float e = strip->localPosition().x - kPageWidth;
    float last = PageX(kPageCount - 1);
    // From the last page, -2224 - 1112 = -3336 lies below -2224, so the strip bounces; from page 1
    // it lands exactly on -2224 and turns.
    if (e < last) Bounce(last - kBounceBeyond, last);
    else eng::tween::moveLocalX(strip, e, kTurnSeconds).owner(this);
}

// Already on the first or last page: the strip swings out a little and comes back.
void StickersPanel::Bounce(float beyond, float back) {
    eng::Node* strip = panelHolder.get();
    eng::tween::sequence(this)
        .append(eng::tween::moveLocalX(strip, beyond, kBounceSeconds))
        .append(eng::tween::moveLocalX(strip, back, kBounceSeconds));
}

void StickersPanel::OnFinalyClick(int medalIndex) {
    eng::log::message("mdi:" + std::to_string(medalIndex));
    // Set before the index is checked, so that even after a bad index the close button leads home.
    endsTheVisit_ = true;
    eng::Node* strip = panelHolder.get();
    if (medalIndex < 0 || medalIndex >= kStickerCount) {
        eng::log::warning("StickersPanel: no sticker " + std::to_string(medalIndex));
        return;
    }
    // The album may hold fewer images than kStickerCount; the handle then stays empty and the
    // shake is skipped.
    eng::Handle<eng::Image> won = static_cast<size_t>(medalIndex) < images.size() ? images[static_cast<size_t>(medalIndex)]
                                                                                  : eng::Handle<eng::Image>();
    if (eng::FadeGroup* group = strip->getComponentInChildren<eng::FadeGroup>(true)) {
        group->alpha = 0;
        // The shake waits for the fade to end, so it plays on a fully visible sticker.
        eng::tween::fade(group, 1, kFadeInSeconds).owner(this).onComplete(whileAlive<StickersPanel>([won](StickersPanel& panel) {
            if (won) eng::tween::shakeScale(&won->node(), kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness).owner(&panel);
        }));
    }
    // Jumps without a tween while the group is still transparent. Sticker 7 is on page 7 / 3 = 2,
    // so x becomes -2224.
    strip->setLocalPosition({PageX(PageOf(medalIndex)), 0, strip->localPosition().z});
    eng::Vec3 at = strip->localPosition();
    eng::log::message("StickersPanel: strip at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")");
}

void StickersPanel::Close() {
    if (!endsTheVisit_) BasePanel::Close();
    else if (eng::Button* x = closeButton.get()) GoHome(x->node());
}

}  // namespace game
