// The hub: wiring, the play-time clock, a bought item, and the shared particle effects.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/particles/particle_effect.h"
#include "engine/resources/field_names.h"
#include "game/ads/ad_controler.h"
#include "game/core/audio_controler.h"
#include "game/core/model.h"
#include "tests/game/core/core_fixture.h"

namespace game::test {
namespace {

using GameControlerTest = CoreTest;

// Two hubs are compared: the one from makeHub, whose node already holds a Model and an
// AudioControler when the hub is made, and one alone on its node. Neighbours are looked up on the
// hub's own node at creation, so an ADControler added later stays null.
TEST_F(GameControlerTest, TheHubFindsItsNeighboursAndCountsGameTime) {
    eng::Node* hub = makeHub();
    hub->addComponent<ADControler>();
    GameControler* controler = world().createNode("Other")->addComponent<GameControler>();  // no neighbours
    GameControler* wired = hub->getComponent<GameControler>();
    EXPECT_EQ(wired->model.get(), hub->getComponent<Model>());
    EXPECT_EQ(wired->audioControler.get(), hub->getComponent<AudioControler>());
    EXPECT_EQ(wired->ADControler.get(), nullptr);  // added after the hub was created
    EXPECT_EQ(controler->model.get(), nullptr);

    // The clock counts scaled game time: at double speed 30 frames add 60 frame steps to
    // playingTime.
    world().clock().setTimeScale(2);
    driver->step(30);
    EXPECT_NEAR(wired->playingTime, 30 * driver->frameStep() * 2, 1e-3);
    // Dumps and templates list the fields in the hub's own order.
    EXPECT_EQ(eng::fieldNames(*wired), (std::vector<std::string>{"model", "audioControler", "uiControler",
                                                                 "animationControler", "ADControler", "playingTime"}));
}

TEST_F(GameControlerTest, ABoughtItemIsMarkedAndLoggedAndItsDelayedCallEndsWithTheHub) {
    struct Case {
        const char* what;
        bool hubGoesEarly;
    };
    const Case cases[] = {{"hub stays", false}, {"scene left at once", true}};
    for (const Case& c : cases) {
        eng::Node* hub = makeHub();
        GameControler* controler = hub->getComponent<GameControler>();
        // The third value, 7, is the item's ID, which the log line below must carry; the final
        // false is isSucceedBuy, which the call has to turn true.
        NeedToBuy entry{2, GamePanel::DrinksPanel, 7, {}, false};
        // Counted before the purchase, so routines already running don't matter: the purchase must
        // add exactly one, and the count must come back to this number whether the hub stays or
        // goes.
        size_t routines = world().routines().count();
        controler->OnSucceedBuyItem(entry);
        EXPECT_TRUE(entry.isSucceedBuy) << c.what;
        EXPECT_TRUE(driver->logged("成功购买了<color=green>DrinksPanel</color>类型的商品： ，该商品的ID为7"));
        EXPECT_EQ(world().routines().count(), routines + 1) << c.what;
        // Destroyed while the delayed call is still waiting, so the call has to end with its hub
        // and not outlive it.
        if (c.hubGoesEarly) hub->destroy();
        driver->advance(1.6f);
        EXPECT_EQ(world().routines().count(), routines) << c.what;
        if (!c.hubGoesEarly) hub->destroy();
        driver->step();
    }
}

// A folder of particle-effect templates, one with an effect and one without.
class HubParticleTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        fs::create_directories(assets.path() / "ParSystems");
        // Position 40, 30 and scale 3 are deliberately not the defaults, so the test can tell that
        // the hub resets them to 0, 0 and 1.
        write("LookNice", R"({"name": "LookNice", "position": [40, 30], "scale": 3,
                             "components": [{"type": "ParticleEffect", "looping": true}]})");
        write("SmashEgg", R"({"name": "SmashEgg"})");
        eng::ResourceStore::instance().setRoot(assets.path().string());
        hub = makeHub()->getComponent<GameControler>();
        parent = world().createNode("Ticket");
    }
    // The resource store is shared by the whole process, so its root must go back to the real
    // assets or later tests would load from this temporary folder.
    void TearDown() override {
        CoreTest::TearDown();
        eng::ResourceStore::instance().setRoot(ASSETS_DIR);
    }
    void write(const std::string& name, const std::string& json) {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before anything loads it.
        std::ofstream(assets.path() / "ParSystems" / (name + ".json")) << json;
    }

    TempFolder assets;
    GameControler* hub = nullptr;
    eng::Node* parent = nullptr;
};

TEST_F(HubParticleTest, TheEffectPlaysUnderItsParentAndStopsAfterItsTimeButStays) {
    eng::ParticleEffect* effect = hub->ShowParasticalSystem(GameControler::ParType::LookNice, parent, 0.5f);
    ASSERT_NE(effect, nullptr);
    eng::Node& root = effect->node();
    EXPECT_EQ(root.name(), "LookNice(Clone)");
    EXPECT_EQ(root.parent(), parent);
    EXPECT_EQ(root.localPosition().x, 0);
    EXPECT_EQ(root.localPosition().y, 0);
    EXPECT_EQ(root.localScale().x, 1);
    // The checks stand on both sides of the 0.5 s limit, at 0.4 s and 0.6 s. The template loops,
    // so the effect would not run out by itself.
    driver->advance(0.4f);
    EXPECT_TRUE(effect->isPlaying());
    driver->advance(0.2f);
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_EQ(parent->find("LookNice(Clone)"), &root);
}

TEST_F(HubParticleTest, AnEffectWhoseParentGoesFirstEndsQuietly) {
    hub->ShowParasticalSystem(GameControler::ParType::LookNice, parent, 0.5f);
    parent->destroy();
    // Runs past the 0.5 s stop time, when the effect has already gone with its parent.
    driver->advance(1.0f);
    EXPECT_TRUE(driver->logLines(eng::log::Level::Error).empty());
}

TEST_F(HubParticleTest, ATemplateWithoutAnEffectOrNoTemplateGivesNone) {
    // A template lacking the component is still instantiated under the parent; only the returned
    // effect is null. A missing template also gives null, and is logged.
    EXPECT_EQ(hub->ShowParasticalSystem(GameControler::ParType::SmashEgg, parent, 0.5f), nullptr);
    EXPECT_NE(parent->find("SmashEgg(Clone)"), nullptr);
    EXPECT_EQ(hub->ShowParasticalSystem(GameControler::ParType::MyParticalSystem, parent, 0.5f), nullptr);
    EXPECT_TRUE(driver->logged("GameControler: no particle effect \"ParSystems/MyParticalSystem\""));
    driver->advance(1.0f);
}

}  // namespace
}  // namespace game::test
