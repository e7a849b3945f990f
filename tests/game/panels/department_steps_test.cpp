// The steps every department game shares: the list entry, the wanted picture's pulse, the wrong
// choice's flashes and the right choice's report and close.
#include <gtest/gtest.h>

#include <vector>

#include "engine/particles/particle_effect.h"
#include "tests/game/panels/panel_fixture.h"

namespace game::test {

// An open test panel over a known shopping list.
class DepartmentStepsTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        panel = openPanel<FixtureDepartment>();
        driver->step();  // the model draws its own list on its first frame; replace it
        // The tests address these entries by index: 0 is drinks, 1 is toys (what FixtureDepartment
        // sells) and 2 is fish. Changing the order breaks their expected indices.
        hub->model->needToBuy = {
            {0, GamePanel::DrinksPanel, 3, {}, false},
            {1, GamePanel::ToysPanel, 1, {}, false},
            {2, GamePanel::FishPanel, 0, {}, false},
        };
    }
    // The name must be that of a template node with a FadeGroup, ErrorOverlay or RightOverlay,
    // because neither lookup is checked for null.
    eng::FadeGroup& overlay(const char* name) { return *panel->node().find(name)->getComponent<eng::FadeGroup>(); }
    std::vector<std::string> clipsHeard() {
        std::vector<std::string> clips;
        for (const auto& voice : heard().voices()) clips.push_back(voice.clip);
        return clips;
    }

    // Points into the scene, which owns the panel. Once the panel closes, this must be set again
    // before use.
    FixtureDepartment* panel = nullptr;
};

namespace {

TEST_F(DepartmentStepsTest, TheDepartmentsEntryIsFoundAndAMissingOneIsTheDefault) {
    struct Case {
        GamePanel department;
        int index;
    };
    // Cake is missing from the list, so its lookup gives -1 rather than a nearby index.
    const Case cases[] = {
        {GamePanel::DrinksPanel, 0}, {GamePanel::FishPanel, 2}, {GamePanel::CakePanel, -1}};
    for (const Case& c : cases) EXPECT_EQ(panel->FindNeedToBuyIndex(c.department), c.index);

    hub->model->needToBuy.push_back({3, GamePanel::ToysPanel, 5, {}, false});
    EXPECT_EQ(panel->FindNeedToBuyIndex(GamePanel::ToysPanel), 1);  // the first of two

    EXPECT_EQ(&panel->NeedToBuyAt(2), &hub->model->needToBuy[2]);
    // The addresses are compared, not the contents: -1 and 99 must give one and the same fallback
    // object, and it must lie outside the list so that writing to it changes no real entry.
    NeedToBuy& fallback = panel->NeedToBuyAt(-1);
    EXPECT_EQ(&panel->NeedToBuyAt(99), &fallback);
    for (const NeedToBuy& entry : hub->model->needToBuy) EXPECT_NE(&entry, &fallback);
}

TEST_F(DepartmentStepsTest, TheWantedPictureShowsAtItsOwnSizeAndPulses) {
    eng::Node* wanted = panel->node().find("Wanted");
    // A resting scale other than 1 shows that the pulse ends at the node's own scale and not at
    // full size.
    wanted->setLocalScale({0.5f, 0.5f, 1});
    eng::Image& image = *wanted->getComponent<eng::Image>();
    panel->ShowWantedPicture(image, "UI/WantedFrame");
    ASSERT_NE(image.sprite, nullptr);
    // The template makes this node 100 by 100, so 220 by 220 can only come from the call.
    EXPECT_EQ(wanted->getComponent<eng::RectSize>()->size, (eng::Vec2{220, 220}));

    struct Sample {
        float at;  // seconds since the call
        float scale;
    };
    // One sample above the resting 0.5, one below it and one back at rest.
    const Sample samples[] = {{0.2f, 0.9f}, {0.55f, 0.425f}, {0.75f, 0.5f}};
    float now = 0;
    for (const Sample& s : samples) {
        // advance takes a duration, so the absolute sample times become steps of 0.2, 0.35 and 0.2
        // s.
        driver->advance(s.at - now);
        now = s.at;
        EXPECT_NEAR(wanted->localScale().x, s.scale, 0.02f) << "at " << s.at;
    }
    driver->advance(0.5f);
    EXPECT_FLOAT_EQ(wanted->localScale().x, 0.5f);

    panel->ShowWantedPicture(image, "UI/NoSuchPicture");
    EXPECT_TRUE(driver->logged("TestPanel: no sprite \"Sprites/UI/NoSuchPicture\" for the wanted picture"));
}

TEST_F(DepartmentStepsTest, AWrongChoiceSoundsFlashesThreeTimesAndCountsOneError) {
    eng::FadeGroup& error = overlay("ErrorOverlay");
    panel->ShowWrongChoice(error);
    EXPECT_EQ(clipsHeard(), std::vector<std::string>{"AudioAsstes/ChooseError"});
    EXPECT_EQ(panel->guide()->errorCount(), 1);

    // A flash counts when alpha passes 0.99 while unlit, and the next one counts only after alpha
    // has dropped below 0.01. A peak that lasts several frames is therefore one flash, provided
    // the count comes before lit is set.
    int flashes = 0;
    bool lit = false;
    for (int frame = 0; frame < 50; ++frame) {
        driver->step();
        if (!lit && error.alpha > 0.99f) ++flashes;
        if (error.alpha > 0.99f) lit = true;
        if (error.alpha < 0.01f) lit = false;
    }
    EXPECT_EQ(flashes, 3);
    EXPECT_EQ(error.alpha, 0);
}

TEST_F(DepartmentStepsTest, TheThirdWrongChoiceBringsTheHand) {
    // Without a target the guide shows no hand, however many errors it counts.
    panel->setCorrectTransform(panel->node().find("Target"));
    driver->advance(0.6f);
    // All three errors fall in one frame, well before the 4.5 s idle wait, so the hand comes from
    // the third error and not from the timer.
    for (int i = 0; i < 3; ++i) panel->ShowWrongChoice(overlay("ErrorOverlay"));
    EXPECT_EQ(handsShown(), 1);
}

TEST_F(DepartmentStepsTest, ARightChoiceSparklesReportsAndClosesInOrder) {
    for (float reportDelay : {1.0f, 0.0f}) {
        SCOPED_TRACE("report delay " + std::to_string(reportDelay));
        // The first pass leaves this entry bought in the same model, which would make the second
        // pass succeed without any report.
        hub->model->needToBuy[1].isSucceedBuy = false;
        // The handle turns empty when the node is destroyed, so the close can be tested without
        // touching a dead pointer.
        eng::Handle<eng::Node> node(&panel->node());
        eng::FadeGroup& right = overlay("RightOverlay");
        eng::Node* sparkleAt = panel->node().find("Wanted");
        size_t voicesBefore = heard().voices().size();
        double start = world().clock().time();
        // Times are measured from the call, and each step covers only what is left, so frame
        // rounding doesn't add up. The targets must rise, as time can't go back.
        auto advanceTo = [&](double seconds) { driver->advance(static_cast<float>(start + seconds - world().clock().time())); };

        panel->ShowRightChoice(right, *sparkleAt, 1, {.reportDelay = reportDelay});
        ASSERT_EQ(heard().voices().size(), voicesBefore + 1);
        EXPECT_EQ(heard().voices().back().clip, "AudioAsstes/Chooseright");
        EXPECT_TRUE(panel->guide()->isCompleteGame());
        EXPECT_FALSE(hub->model->needToBuy[1].isSucceedBuy) << "the report waits for the sparkle";

        advanceTo(0.1);
        EXPECT_LT(right.alpha, 1);
        EXPECT_EQ(sparkleAt->getComponentInChildren<eng::ParticleEffect>(), nullptr);
        advanceTo(0.22);
        EXPECT_EQ(right.alpha, 1);
        EXPECT_NE(sparkleAt->getComponentInChildren<eng::ParticleEffect>(), nullptr);  // after the fade

        // The report comes `reportDelay` after the sparkle (0.2 s), the close 0.5 s after that.
        const double reported = 0.2 + reportDelay;
        // With a delay of 0 the report is due at 0.2 s and the clock already stands at 0.22, so
        // there is no moment before it left to check. With 1.0 the check falls at 1.15 s.
        if (reportDelay > 0) {
            advanceTo(reported - 0.05);
            EXPECT_FALSE(hub->model->needToBuy[1].isSucceedBuy);
        }
        advanceTo(reported + 0.05);
        EXPECT_TRUE(hub->model->needToBuy[1].isSucceedBuy);
        EXPECT_FALSE(hub->model->needToBuy[0].isSucceedBuy);
        // For a delay of 1.0 the close is due at 1.7 s: the panel must still be there at 1.65 and
        // gone at 1.75.
        advanceTo(reported + 0.45);
        ASSERT_TRUE(node);
        advanceTo(reported + 0.55);
        EXPECT_FALSE(node);  // closed 0.5 s after the report
        // The closed panel's pointer is stale, so the next pass needs a new one.
        panel = openPanel<FixtureDepartment>();
    }
}

}  // namespace
}  // namespace game::test
