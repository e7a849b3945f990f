// The hamburger counter: a filling landing where the ray down said, a wrong filling never joining
// the stack, the top bun only after the third filling, the purchase's timing, the guide's target,
// and closing mid-fall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/armature.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/scene/rect_size.h"
#include "tests/game/departments/hamburger/hamburger_fixture.h"
#include "tests/game/panels/layout_boxes.h"

namespace game::test {
namespace {

// The counter's fixed numbers.
constexpr int kFoodButtons = 8;
constexpr float kAboveStackY = 300;  // where a wanted filling waits before it drops, in the stack's space
constexpr const char* kCheer = "newAnimation_wanchengdanga";

TEST_F(HamburgerPanelTest, BothLayoutsHoldEightBigSeparateFoodsAndTheWantedPicturesInsideTheCard) {
    for (const Screen& c : kDepartmentScreens) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        restart(c.width, c.height);
        ASSERT_NO_FATAL_FAILURE(openWanting({5, 6, 7}));
        const bool tablet = c.width * 3 == c.height * 4;
        EXPECT_EQ(root->name(), tablet ? "HamburgerPanel_Ipad(Clone)" : "HamburgerPanel(Clone)");
        EXPECT_TRUE(driver->logLines(eng::log::Level::Warning).empty());
        EXPECT_TRUE(driver->logLines(eng::log::Level::Error).empty());
        const eng::Node& card = *root->find("Card");
        const Box cardBox = boxIn(card, card);
        std::vector<Box> foods;
        for (int k = 0; k < kFoodButtons; ++k) {
            SCOPED_TRACE(k);
            eng::Node* button = root->find("Foods/" + food(k));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(panel()->foodButtonsTransforms[static_cast<size_t>(k)].get(), button);
            EXPECT_EQ(spriteOf(*button), "Sprites/HumbareButtons/h" + std::to_string(k));
            EXPECT_EQ(spriteOf(*button->child(0)), "Sprites/Hamburger/Filling" + std::to_string(k));
            Box box = boxIn(*button, card);
            EXPECT_GE(std::min(box.width(), box.height()), 96);
            EXPECT_TRUE(inside(box, cardBox));
            for (const Box& other : foods) EXPECT_GE(gap(box, other), 16);
            foods.push_back(box);
        }
        for (int i = 0; i < 3; ++i) {
            const eng::Node& picture = *root->find("Wanted" + std::to_string(i) + "/Picture");
            EXPECT_EQ(spriteOf(picture), "Sprites/HumbareButtons/h" + std::to_string(5 + i));
            EXPECT_TRUE(inside(boxIn(picture, card), cardBox));
        }
        // Where a filling waits before it drops, and the top bun, are inside the card and clear of the foods.
        const eng::Affine stackToCard = card.worldMatrix().inverse() * stack()->worldMatrix();
        eng::Vec2 above = stackToCard.apply({0, kAboveStackY});
        EXPECT_TRUE(contains(cardBox, above));
        for (const Box& f : foods) EXPECT_FALSE(contains(f, above));
        EXPECT_TRUE(inside(boxIn(*root->find("TopBun"), card), cardBox));
    }
}

TEST_F(HamburgerPanelTest, EachWantedFillingSettlesOnTheStackAtTheDistanceTheRayDownFound) {
    ASSERT_NO_FATAL_FAILURE(openWanting({3, 0, 5}));
    float previousTop = 0;
    for (int part : {3, 0}) {
        SCOPED_TRACE(part);
        eng::Node* piece = root->find("Foods/" + food(part) + "/Piece");
        ASSERT_NE(piece, nullptr);
        const float h = piece->getComponent<eng::RectSize>()->size.y;
        const float previousDrop = panel()->lastDropDistance();
        ASSERT_TRUE(driver->tap(food(part)));
        driver->advance(0.5f);
        ASSERT_TRUE(driver->tap(food(5)));  // one piece in flight at a time: ignored
        for (int frame = 0; frame < 60 && panel()->lastDropDistance() == previousDrop; ++frame) driver->step();
        const double letGoAt = world().clock().time();  // above the stack, let go
        const float letGo = stack()->position().y + kAboveStackY * 0.01f;
        const float d = panel()->lastDropDistance();
        ASSERT_GT(d, 0.5f);
        ASSERT_LT(d, 3.0f);  // a hit, not the 10 of an empty ray
        if (previousTop != 0) EXPECT_NEAR(letGo - d, previousTop, 0.02f);  // it met the filling below
        // The wobble and the sound come sqrt(d / 19.6) + 0.2 s after the drop, when it has landed:
        // its box is half as tall as the filling, which has grown to 1.2 times its size.
        const float rest = letGo - d + h * 1.2f * 0.01f / 4;
        const size_t sounds = heardAt("Chooseright").size();
        float beforeWobble = piece->position().y;
        for (int frame = 0; frame < 120 && heardAt("Chooseright").size() == sounds; ++frame) {
            beforeWobble = piece->position().y;
            driver->step();
        }
        EXPECT_NEAR(world().clock().time() - letGoAt, std::sqrt(d / 19.6f) + 0.2f, 1.5 / 60);
        EXPECT_EQ(piece->parent(), stack());
        EXPECT_NEAR(beforeWobble, rest, 0.03f);
        driver->advance(1.5f);
        EXPECT_NEAR(piece->position().y, rest, 0.03f);
        previousTop = piece->position().y + h * 1.2f * 0.01f / 4;
    }
    EXPECT_EQ(onStack(), 2u);
    EXPECT_EQ(heardAt("Chooseright").size(), 2u);  // one as each lands
    EXPECT_EQ(panel()->missing(), std::vector<int>{5});
    EXPECT_TRUE(heardAt("ChooseError").empty());
}

TEST_F(HamburgerPanelTest, AWrongFillingBouncesBackIntoItsButtonAsOneErrorAndNeverJoinsTheStack) {
    ASSERT_NO_FATAL_FAILURE(openWanting({1, 2, 4}));
    const size_t bodiesBefore = bodies();
    eng::Node* piece = root->find("Foods/" + food(7) + "/Piece");
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(driver->tap(food(7)));
        driver->advance(1.2f);  // bouncing over the burger
        EXPECT_NE(piece->parent(), stack());
        EXPECT_FALSE(ToolBool::isHaumberCanClick);
        ASSERT_TRUE(driver->tap(food(2)));  // a wanted filling, inside the lock: refused
        driver->step();
        EXPECT_NE(root->find("Foods/" + food(2))->getComponent<eng::Button>(), nullptr) << "taken during the bounce";
        driver->advance(kRejectedSeconds - 1.2f);
        EXPECT_EQ(piece->parent(), root->find("Foods/" + food(7)));
        EXPECT_FLOAT_EQ(piece->localPosition().x, 0);
        EXPECT_FLOAT_EQ(piece->localPosition().y, 0);
        EXPECT_FLOAT_EQ(piece->getComponent<eng::FadeGroup>()->alpha, 0);
        EXPECT_TRUE(ToolBool::isHaumberCanClick);
        EXPECT_EQ(heardAt("ChooseError").size(), static_cast<size_t>(attempt));
        EXPECT_EQ(onStack(), 0u);
        EXPECT_EQ(bodies(), bodiesBefore);
        driver->advance(0.5f);
    }
    EXPECT_EQ(panel()->missing().size(), 3u);
    ASSERT_NO_FATAL_FAILURE(place(2));  // a wanted one does join
    EXPECT_EQ(onStack(), 1u);
    EXPECT_EQ(bodies(), bodiesBefore + 1);
}

// Taps at the moments the counter's own timers open taps (the first wobble at 1 s, the opening's
// second at 2 s) while a piece is still in flight: the second tap is ignored, so only one filling
// ever flies and one tap makes at most one error. Once the piece is done, the next tap is taken.
TEST_F(HamburgerPanelTest, OnlyOneFillingIsEverInFlightWhateverTheMomentOfTheTap) {
    struct Case {
        int first, second;  // wanted {1, 2, 4}; 7 is not
        size_t errors;      // ChooseError heard
        size_t stacked;     // fillings on the stack
    };
    for (const Case& c : {Case{1, 2, 0, 1}, Case{1, 7, 0, 1}, Case{7, 7, 1, 0}, Case{7, 2, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        restart();
        ASSERT_NO_FATAL_FAILURE(openDepartment(GamePanel::HamburgerPanel,
            {{0, GamePanel::DrinksPanel, 1, {}, false}, {1, GamePanel::HamburgerPanel, 0, {1, 2, 4}, false}}));
        const double opened = world().clock().time();
        auto at = [&](double t) { driver->advance(static_cast<float>(opened + t - world().clock().time())); };
        at(1.05);
        ASSERT_TRUE(ToolBool::isHaumberCanClick) << "the first wobble opens taps";
        ASSERT_TRUE(driver->tap(food(c.first)));
        at(2.05);
        EXPECT_FALSE(ToolBool::isHaumberCanClick) << "the first piece is still in flight";
        ASSERT_TRUE(driver->tap(food(c.second)));
        at(2.1);
        if (c.second != 7 && c.second != c.first)
            EXPECT_NE(root->find("Foods/" + food(c.second))->getComponent<eng::Button>(), nullptr) << "not taken";
        at(5.0);
        EXPECT_EQ(heardAt("ChooseError").size(), c.errors);
        EXPECT_EQ(onStack(), c.stacked);
        EXPECT_EQ(panel()->missing().size(), 3 - c.stacked);
        ASSERT_TRUE(ToolBool::isHaumberCanClick);
        ASSERT_NO_FATAL_FAILURE(place(4));  // and the counter plays on
        EXPECT_EQ(onStack(), c.stacked + 1);
    }
}

TEST_F(HamburgerPanelTest, TheTopBunDropsOnlyAfterTheThirdFillingAndThePurchaseFollowsTheCheer) {
    ASSERT_NO_FATAL_FAILURE(openWanting({6, 2, 7}));
    eng::Node* bun = root->find("TopBun");
    eng::FadeGroup* bunLook = bun->child(0)->getComponent<eng::FadeGroup>();
    ASSERT_NO_FATAL_FAILURE(place(7));  // any order
    ASSERT_NO_FATAL_FAILURE(place(6));
    driver->advance(2.0f);
    EXPECT_EQ(bun->getComponent<eng::PhysicsBody>(), nullptr);
    EXPECT_FLOAT_EQ(bunLook->alpha, 0);
    EXPECT_FALSE(model->needToBuy[1].isSucceedBuy);

    ASSERT_TRUE(driver->tap(food(2)));
    driver->advance(1.0f + 0.95f);  // the fly, then just before the bun's second
    EXPECT_EQ(bun->getComponent<eng::PhysicsBody>(), nullptr);
    driver->advance(0.1f);
    EXPECT_NE(bun->getComponent<eng::PhysicsBody>(), nullptr);
    driver->advance(0.6f);  // CompleteSucceed: the bun joins the burger and the chef cheers
    EXPECT_EQ(bun->parent(), stack());
    EXPECT_GT(bunLook->alpha, 0.99f);
    EXPECT_EQ(panel()->player->lastAnimationName(), kCheer);
    driver->advance(0.9f);  // reported 1 s after CompleteSucceed
    EXPECT_FALSE(model->needToBuy[1].isSucceedBuy);
    driver->advance(0.15f);
    EXPECT_TRUE(model->needToBuy[1].isSucceedBuy);
    driver->advance(0.5f);
    EXPECT_FALSE(root);
}

TEST_F(HamburgerPanelTest, AFilledButtonNoLongerReactsAndTheGuideAimsAtTheFirstStillMissing) {
    ASSERT_NO_FATAL_FAILURE(openWanting({4, 1, 3}));
    EXPECT_EQ(panel()->getCorrectTransform(), root->find("Foods/" + food(4)));
    ASSERT_NO_FATAL_FAILURE(place(1));
    EXPECT_EQ(panel()->getCorrectTransform(), root->find("Foods/" + food(4)));
    EXPECT_EQ(root->find("Foods/" + food(1))->getComponent<eng::Button>(), nullptr);
    ASSERT_TRUE(driver->tap(food(1)));  // nothing left to tap there
    driver->advance(0.1f);
    EXPECT_TRUE(ToolBool::isHaumberCanClick);
    ASSERT_NO_FATAL_FAILURE(place(4));
    EXPECT_EQ(panel()->getCorrectTransform(), root->find("Foods/" + food(3)));
}

// Fillings placed in another order than the pictures': each tick lands on its own filling's picture.
TEST_F(HamburgerPanelTest, EachPlacedFillingTicksItsOwnPictureWhateverTheOrder) {
    struct Case {
        std::vector<int> wanted;  // the pictures' fillings, left to right
        std::vector<int> order;   // the order they are placed in
    };
    const Case cases[] = {{{4, 1, 3}, {3, 4, 1}}, {{4, 1, 3}, {1, 3, 4}}, {{0, 5, 7}, {7, 5, 0}}, {{2, 6, 1}, {6, 1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.order[0]) + ", " + std::to_string(c.order[1]) + ", " + std::to_string(c.order[2]));
        restart();
        ASSERT_NO_FATAL_FAILURE(openWanting(c.wanted));
        auto ticked = [&](size_t picture) {
            return root->find("Wanted" + std::to_string(picture) + "/Picture/Done")->getComponent<eng::FadeGroup>()->alpha;
        };
        std::vector<bool> placed(3, false);
        for (int part : c.order) {
            ASSERT_NO_FATAL_FAILURE(place(part));
            for (size_t i = 0; i < 3; ++i) {
                placed[i] = placed[i] || c.wanted[i] == part;
                EXPECT_FLOAT_EQ(ticked(i), placed[i] ? 1 : 0) << "picture " << i << " of filling " << c.wanted[i];
                EXPECT_EQ(spriteOf(*root->find("Wanted" + std::to_string(i) + "/Picture")),
                          "Sprites/HumbareButtons/h" + std::to_string(c.wanted[i]));
            }
        }
    }
}

TEST_F(HamburgerPanelTest, RandomTapsAtAnyMomentNeverLeaveTheCounterStuck) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        restart();
        ASSERT_NO_FATAL_FAILURE(openWanting({2, 4, 6}));
        tapRandomly(20, seed);
        driver->advance(5);
        EXPECT_TRUE(driver->logLines(eng::log::Level::Error).empty());
        if (!root) {  // the close button is never tapped: gone only when the taps bought it
            EXPECT_TRUE(model->needToBuy[1].isSucceedBuy);
            continue;
        }
        EXPECT_TRUE(ToolBool::isHaumberCanClick);  // still playable: the next wanted filling lands
        const size_t missing = panel()->missing().size();
        ASSERT_GT(missing, 0u);
        ASSERT_NO_FATAL_FAILURE(place(panel()->missing().front()));
        if (root) EXPECT_EQ(onStack(), 4 - missing);
    }
}

TEST_F(HamburgerPanelTest, APanelClosedWhileAFillingFallsLeavesNoBodyBehind) {
    ASSERT_NO_FATAL_FAILURE(openWanting({0, 1, 2}));
    const size_t before = world().physics().bodyCount();  // the stack's bottom collider
    ASSERT_NO_FATAL_FAILURE(place(0));
    ASSERT_TRUE(driver->tap(food(1)));
    driver->advance(1.15f);  // let go, falling
    ASSERT_EQ(bodies(), 2u);
    ASSERT_GT(world().physics().bodyCount(), before);
    ASSERT_TRUE(driver->tap("CloseButton"));
    driver->advance(2.0f);
    EXPECT_FALSE(root);
    EXPECT_EQ(bodies(), 0u);
    EXPECT_EQ(world().physics().bodyCount(), 0u);
    EXPECT_TRUE(driver->logLines(eng::log::Level::Error).empty());
}

}  // namespace
}  // namespace game::test
