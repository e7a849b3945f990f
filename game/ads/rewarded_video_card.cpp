// RewardedVideoCard: building the card's node tree and running its countdown.
#include "game/ads/rewarded_video_card.h"

#include <cmath>
#include <string>

#include "engine/resources/resource_store.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing_layer.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/scene/rect_size.h"
#include "game/ads/local_ad_network.h"

namespace game {

namespace {

// Builds a card over the whole screen and counts a rewarded video down frame by frame. The
// countdown, the close button and the loss of the node all lead to tellAd, which reports the
// result to the ad. The ad_ pointer doubles as the state: set while a result is owed, empty once
// it has been given.
constexpr int kSortingOrder = 30000;  // above every panel of the game
constexpr eng::Color kOutline{0x4A / 255.0f, 0x3B / 255.0f, 0x52 / 255.0f, 1};

eng::Node* addImage(eng::Node& parent, const char* name, const char* sprite, eng::Vec2 size, eng::Vec3 at) {
    eng::Node* node = parent.world().createNode(name, &parent);
    node->setLocalPosition(at);
    node->addComponent<eng::RectSize>()->size = size;
    node->addComponent<eng::Image>()->sprite = eng::ResourceStore::instance().sprite(sprite);
    return node;
}

}  // namespace

RewardedVideoCard* RewardedVideoCard::open(std::shared_ptr<LocalRewardedAd> ad, double videoSeconds, AdOutcome outcome) {
    eng::World* world = eng::World::current();
    // Without a world the ad is not told anything, so the caller has to deal with the null result.
    if (!world) return nullptr;
    eng::Node* root = world->createNode(kNodeName);
    root->addComponent<eng::Canvas>();
    auto* layer = root->addComponent<eng::DrawingLayer>();
    layer->overrideSorting = true;
    layer->sortingOrder = kSortingOrder;
    root->addComponent<eng::FadeGroup>()->blocksInput = true;
    eng::Vec2 canvas = root->getComponent<eng::RectSize>() ? root->getComponent<eng::RectSize>()->size : eng::Vec2{1920, 1080};

    addImage(*root, "Backdrop", "Sprites/Ads/VideoBackdrop", {canvas.x, canvas.y}, {0, 0, 0});
    addImage(*root, "VideoPicture", "Sprites/Ads/VideoPicture", {640, 480}, {0, 40, 0});
    eng::Node* counter = world->createNode("Countdown", root);
    counter->setLocalPosition({0, -320, 0});
    counter->addComponent<eng::RectSize>()->size = {300, 120};
    auto* text = counter->addComponent<eng::Text>();
    text->fontSize = 96;
    text->color = kOutline;

    // Positions count from the canvas centre: on 1920 by 1080 the button sits at (860, 440).
    eng::Node* close = addImage(*root, kCloseButtonName, "Sprites/Ads/CloseButton", {110, 110},
                                {canvas.x / 2 - 100, canvas.y / 2 - 100, 0});
    auto* card = root->addComponent<RewardedVideoCard>();
    card->ad_ = std::move(ad);
    card->videoSeconds_ = videoSeconds;
    card->secondsLeft_ = videoSeconds;
    card->outcome_ = outcome;
    card->countdown_ = text;
    // A handle, so a tap arriving after the card is gone finds null.
    eng::Handle<RewardedVideoCard> self(card);
    close->addComponent<eng::Button>()->addAction([self] {
        if (RewardedVideoCard* c = self.get()) c->closeEarly();
    });
    card->showCountdown();
    return card;
}

void RewardedVideoCard::onFrame(float dt) {
    secondsLeft_ -= dt;
    // Tested before the normal end, so one long frame past zero still counts as unwatched. A
    // 30-second video ends here once 15 seconds or fewer are left.
    if (outcome_ == AdOutcome::Closed && secondsLeft_ <= videoSeconds_ / 2) return end(false);
    if (secondsLeft_ <= 0) return end(true);
    showCountdown();
}

void RewardedVideoCard::onDestroy() { tellAd(false); }

void RewardedVideoCard::end(bool watched) {
    if (!ad_) return;
    // The result must go out before the node is destroyed, because onDestroy reports unwatched for
    // an ad still held.
    tellAd(watched);
    node().destroy();
}

void RewardedVideoCard::tellAd(bool watched) {
    if (!ad_) return;
    // Emptied before finish runs, so a call that comes back into the card finds nothing to report;
    // the local pointer keeps the ad alive meanwhile.
    std::shared_ptr<LocalRewardedAd> ad = std::move(ad_);
    ad_.reset();
    ad->finish(watched);
}

void RewardedVideoCard::showCountdown() {
    // Rounded up, so 4.2 shows 5 and 0 appears only when the time is over.
    if (eng::Text* text = countdown_.get()) text->text = std::to_string(static_cast<int>(std::ceil(std::max(0.0, secondsLeft_))));
}

}  // namespace game
