// SoundSource: looping playback tied to its node's lifecycle, kept volume,
// clips played once, and the start and stop events.
#include <functional>

#include "engine/audio/sound_source.h"
#include "engine/engine_components.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/template.h"
#include "engine/scene/node.h"
#include "tests/engine/audio/audio_fixture.h"

namespace eng::testing {
namespace {

// The tests drive a SoundSource through play, stop, disabling and destruction, then compare two
// records: the sources playing right now, read through heard(), and the start and stop events
// written to the world. The fixture supplies one looping source at volume 0.4 on a "floor" node,
// silent until a test starts it, and addSource makes further ones. Time moves when a test calls
// step(). One step is 0.1 s, as the event times 0.2 and 0.3 show, so clip lengths and event times
// are counted in steps.
class SoundSourceTest : public AudioTest {
protected:
    // These initialisers run while the fixture is being constructed, so the base class must have
    // made the world by then, not in SetUp(). holder has to stay above steps, because members are
    // initialised in the order they are declared.
    Node* holder = world->createNode("floor");
    SoundSource* steps = addSource(holder, kSteps, 0.4f);

    // Sets only the clip and the volume. The tests rely on the defaults for the rest: loop is on
    // and playOnStart is off, so a new source is silent until play().
    SoundSource* addSource(Node* node, const char* clip, float volume) {
        auto* source = node->addComponent<SoundSource>();
        source->clip = clip;
        source->volume = volume;
        return source;
    }
    size_t sounding() { return heard().playingSources().size(); }
    // An event without an action becomes "?", so it shows up as a mismatch in the compared list
    // instead of throwing.
    std::vector<std::string> actions() const {
        std::vector<std::string> out;
        for (auto& e : soundEvents()) out.push_back(e.value("action", "?"));
        return out;
    }
};

TEST_F(SoundSourceTest, KeepsItsVolumeAcrossStopAndStart) {
    steps->play();
    // Fatal on failure, because the next lines index the first playing source.
    ASSERT_EQ(sounding(), 1u);
    EXPECT_FLOAT_EQ(heard().playingSources()[0].volume, 0.4f);
    EXPECT_TRUE(heard().playingSources()[0].loop);

    steps->setVolume(0.8f);
    EXPECT_FLOAT_EQ(heard().playingSources()[0].volume, 0.8f);

    steps->stop();
    EXPECT_FALSE(steps->isPlaying());
    EXPECT_EQ(sounding(), 0u);

    steps->setVolume(0.6f);  // while stopped: kept for the next start
    steps->play();
    ASSERT_EQ(sounding(), 1u);
    EXPECT_FLOAT_EQ(heard().playingSources()[0].volume, 0.6f);
}

// Five ways to end a playing source, each of which must silence it at once and record exactly one
// stop. The fixture's own source is never started here, so the counts belong to the case alone.
TEST_F(SoundSourceTest, StopsWithWhateverEndsIt) {
    struct Case {
        const char* name;
        std::function<void(SoundSource&)> end;
    };
    const Case cases[] = {
        {"node destroyed", [](SoundSource& s) { s.node().destroy(); }},
        {"parent destroyed", [](SoundSource& s) { s.node().parent()->destroy(); }},
        {"component destroyed", [](SoundSource& s) { s.destroy(); }},
        {"component disabled", [](SoundSource& s) { s.setEnabled(false); }},
        {"parent deactivated", [](SoundSource& s) { s.node().parent()->setActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A Handle rather than a plain pointer, so that the test can still ask after the case
        // whether the node exists.
        Handle<Node> parent = world->createNode("parent");
        SoundSource* source = addSource(world->createNode("walker", parent.get()), kSteps, 1.0f);
        // Drops the events of earlier cases, so actions() lists this case's start and stop only.
        world->events().clear();
        source->play();
        ASSERT_EQ(sounding(), 1u);
        // May destroy the source, so the pointer must not be used after this call.
        c.end(*source);
        // Checked before any step: the sound has to stop inside the call itself, not when the next
        // frame comes round.
        EXPECT_EQ(sounding(), 0u) << "silent at once";
        // A frame passes before the events are compared, so a second stop recorded late would be
        // caught too.
        step();
        EXPECT_EQ(sounding(), 0u);
        EXPECT_EQ(actions(), (std::vector<std::string>{"start", "stop"}));
        // Clears away what the case left alive, for instance the parent after "component
        // disabled", so the next case starts with no walker.
        if (parent) parent->destroy();  // the case may have destroyed it already
        step();
    }
}

TEST_F(SoundSourceTest, StopsWhenItsWorldGoes) {
    steps->play();
    // holder and steps dangle from here on, so only the list of playing sources is asked.
    world.reset();
    EXPECT_EQ(sounding(), 0u);
}

// The first half needs the source to remember that deactivation interrupted it. The second half
// stops it by hand first, so there is nothing to resume. Restarting on every enable would fail the
// second half, never restarting the first.
TEST_F(SoundSourceTest, StartsAgainWhenReEnabledOnlyIfDisablingStoppedIt) {
    steps->play();
    holder->setActive(false);
    EXPECT_EQ(sounding(), 0u);
    holder->setActive(true);
    EXPECT_TRUE(steps->isPlaying());

    steps->stop();
    steps->setEnabled(false);
    steps->setEnabled(true);
    EXPECT_FALSE(steps->isPlaying());
}

TEST_F(SoundSourceTest, PlayOnStartBeginsAtTheFirstFrame) {
    steps->playOnStart = true;
    EXPECT_FALSE(steps->isPlaying());
    step();
    EXPECT_TRUE(steps->isPlaying());
    // Five more frames must not start it again: the event list still holds a single start.
    step(5);
    EXPECT_EQ(actions(), std::vector<std::string>{"start"});
}

TEST_F(SoundSourceTest, AClipPlayedOnceEndsAfterItsLength) {
    steps->loop = false;  // Steps lasts 0.5 s
    steps->play();
    // Four steps make 0.4 s, still inside the 0.5 s clip; two more make 0.6 s, past its end.
    step(4);
    EXPECT_TRUE(steps->isPlaying());
    step(2);
    EXPECT_FALSE(steps->isPlaying());
    EXPECT_EQ(sounding(), 0u);

    steps->play();  // plays again from the start
    EXPECT_TRUE(steps->isPlaying());
    // Running out by itself records no stop. Only the two starts are listed.
    EXPECT_EQ(actions(), (std::vector<std::string>{"start", "start"}));
}

TEST_F(SoundSourceTest, RecordsStartAndStopOnceEach) {
    step(2);
    steps->play();
    steps->play();  // already playing: nothing new
    step();
    steps->stop();
    steps->stop();

    auto events = soundEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["action"], "start");
    EXPECT_EQ(events[0]["name"], kSteps);
    EXPECT_FLOAT_EQ(events[0]["volume"].get<float>(), 0.4f);
    // Two steps came before play(), so the start is stamped 0.2 s; one more step puts the stop at
    // 0.3 s.
    EXPECT_NEAR(events[0]["t"].get<double>(), 0.2, 1e-6);
    EXPECT_EQ(events[1]["action"], "stop");
    EXPECT_NEAR(events[1]["t"].get<double>(), 0.3, 1e-6);
    EXPECT_EQ(sounding(), 0u);
}

// A clip that cannot be found leaves the source stopped and records no event. The warning comes
// once for three calls, so a source that is asked to play again and again does not flood the log.
TEST_F(SoundSourceTest, AMissingClipStaysSilentAndIsLoggedOnce) {
    SoundSource* missing = addSource(holder, "AudioAsstes/NoSuchLoop", 1.0f);
    for (int i = 0; i < 3; ++i) missing->play();
    EXPECT_FALSE(missing->isPlaying());
    EXPECT_EQ(sounding(), 0u);
    EXPECT_TRUE(soundEvents().empty());
    EXPECT_EQ(warningsAbout("NoSuchLoop"), 1);
}

// A refused play() is not remembered: activating the node later starts nothing, unlike a source
// that was already playing when its node was deactivated.
TEST_F(SoundSourceTest, AnInactiveSourceDoesNotPlay) {
    holder->setActive(false);
    steps->play();
    EXPECT_FALSE(steps->isPlaying());
    EXPECT_EQ(warningsAbout("not active"), 1);
    holder->setActive(true);
    EXPECT_FALSE(steps->isPlaying());
    steps->play();  // active, the same call plays
    EXPECT_TRUE(steps->isPlaying());
}

TEST_F(SoundSourceTest, TwoSourcesOfOneClipSoundTogether) {
    SoundSource* other = addSource(world->createNode("aisle"), kSteps, 0.2f);
    steps->play();
    other->play();
    EXPECT_EQ(sounding(), 2u);
    steps->stop();
    ASSERT_EQ(sounding(), 1u);
    // The remaining volume of 0.2 proves that stop() silenced its own source and not the other one
    // with the same clip.
    EXPECT_FLOAT_EQ(heard().playingSources()[0].volume, 0.2f);
    // Both sources share one loaded clip.
    EXPECT_EQ(Audio::instance().clipLoads(), 1);
}

TEST_F(SoundSourceTest, ATemplateSetsUpFootstepsThatStartOnTheFirstFrame) {
    // Done before instantiating, so that the type name "SoundSource" in the JSON can be resolved.
    registerEngineComponents();
    auto entry = nlohmann::json::parse(R"({ "name": "ShopFloor", "components": [
        { "type": "SoundSource", "clip": "AudioAsstes/Steps", "volume": 0.3, "playOnStart": true } ] })");
    ASSERT_NE(instantiateJson(*world, entry, "ShopFloor.json", nullptr), nullptr);
    step();
    ASSERT_EQ(sounding(), 1u);
    EXPECT_EQ(heard().playingSources()[0].clip, kSteps);
    EXPECT_FLOAT_EQ(heard().playingSources()[0].volume, 0.3f);
    // The template does not mention loop, so this checks the default.
    EXPECT_TRUE(heard().playingSources()[0].loop);
}

}  // namespace
}  // namespace eng::testing
