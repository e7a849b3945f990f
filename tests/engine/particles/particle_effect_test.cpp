// Particle effect behaviour: how many particles the rate and bursts make,
// lifetimes, stopping with a fade, and settings that cannot work as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/engine/particles/particle_fixture.h"

namespace eng::test {
namespace {

// Plays effects for set spans of simulated time and checks the particles left alive, the playing
// state and the warnings logged. Emission and life are separate: an effect stops playing when its
// cycle ends or stop() is called, but stays alive until its last particle has died. Most expected
// counts are therefore exact sums of rate and bursts, which hold only while the lifetimes outlast
// the run. Settings are written to the fields first and play() comes after them.
TEST_F(ParticleTest, RateAndBurstsEmitTheExpectedCounts) {
    struct Case {
        const char* what;
        float rate;
        float duration;
        bool looping;
        std::vector<float> burstTimes;
        std::vector<int> burstCounts;
        int maxParticles;
        float seconds;
        size_t expected;
        bool stillPlaying;
    };
    // The looping bursts run 2.25 s: two full cycles of 5 + 7 make 24, and the third cycle's
    // opening burst adds 5, giving 29. In the case before them, 0.5 s is just too short for the
    // burst set at 0.5 s, so only the first 5 are out.
    const Case cases[] = {
        {"rate over half the cycle", 8, 1, false, {}, {}, 100, 0.5f, 4, true},
        {"rate ends with the cycle", 8, 1, false, {}, {}, 100, 3, 8, false},
        {"a looping rate goes on", 8, 1, true, {}, {}, 100, 2.5f, 20, true},
        {"only the bursts already passed", 0, 1, false, {0, 0.5f}, {5, 7}, 100, 0.5f, 5, true},
        {"every burst of the cycle", 0, 1, false, {0, 0.5f}, {5, 7}, 100, 1, 12, false},
        {"bursts again each loop", 0, 1, true, {0, 0.5f}, {5, 7}, 100, 2.25f, 29, true},
        {"rate and bursts add up", 4, 1, false, {0.5f}, {10}, 100, 1, 14, false},
        {"the pool caps what is alive", 0, 1, false, {0}, {50}, 20, 0.5f, 20, true},
        {"an instant effect fires its opening burst", 0, 0, false, {0}, {6}, 100, 0.5f, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One effect serves all the cases, so particles left from the last one must go before
        // counting starts.
        effect->clear();
        effect->rate = c.rate;
        effect->duration = c.duration;
        effect->looping = c.looping;
        effect->burstTimes = c.burstTimes;
        effect->burstCounts = c.burstCounts;
        effect->maxParticles = c.maxParticles;
        effect->play();
        run(c.seconds);
        EXPECT_EQ(effect->particleCount(), c.expected);
        EXPECT_EQ(effect->isPlaying(), c.stillPlaying);
        // Even the cases that have finished playing are alive, because their particles are still
        // out.
        EXPECT_TRUE(effect->isAlive());
        effect->stop();
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifetime) {
    effect->duration = 0.25f;
    effect->burstTimes = {0};
    effect->burstCounts = {20};
    effect->lifetime = {0.25f, 0.75f};
    effect->play();
    run(kStep);  // born, age 0
    // Brings the age to one step short of 0.25 s, the shortest lifetime possible, so all 20 must
    // still be there.
    run(0.25f - kStep);
    EXPECT_EQ(effect->particleCount(), 20u) << "none is younger than the shortest lifetime";
    run(0.25f);
    EXPECT_GT(effect->particleCount(), 0u);
    EXPECT_LT(effect->particleCount(), 20u) << "lifetimes are spread over the range";
    for (const Particle& p : effect->particles()) EXPECT_LT(p.age, p.lifetime);
    // The age was one step short of 0.5 s; this brings it to 0.75 s, the longest lifetime, when
    // the last must be gone.
    run(0.25f + kStep);
    EXPECT_EQ(effect->particleCount(), 0u);
    EXPECT_FALSE(effect->isAlive());
}

TEST_F(ParticleTest, StoppedEffectEmitsNoMoreAndItsLastParticlesFadeOut) {
    effect->looping = true;
    effect->rate = 20;
    effect->lifetime = {1, 1};
    effect->fadeOut = 0.5f;
    effect->play();
    run(1.5f);
    ASSERT_GT(effect->particleCount(), 5u);
    effect->stop();
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_TRUE(effect->isAlive()) << "the particles already out finish their lives";

    size_t count = effect->particleCount();
    float brightest = 1.0f, lastSeen = 1.0f;
    // The frame limit keeps the loop finite if particles never die; the isAlive() check at the end
    // then fails.
    for (int frame = 0; frame < 64 && effect->particleCount() > 0; ++frame) {
        run(kStep);
        ASSERT_LE(effect->particleCount(), count) << "nothing new after stop";
        count = effect->particleCount();
        float now = 0;
        // With equal lifetimes the youngest particle has the most life left, so the highest alpha
        // follows it down once no newer one can replace it.
        for (const Particle& p : effect->particles()) now = std::max(now, p.color.a);
        // With no particles `now` stays 0, which says nothing about the fade, so lastSeen keeps
        // the value from the last frame that had one.
        if (count > 0) {
            EXPECT_LE(now, brightest + 1e-6f) << "alpha only falls once emission has stopped";
            brightest = lastSeen = now;
        }
    }
    EXPECT_LT(lastSeen, 0.1f) << "the last particle fades almost to nothing before it goes";
    EXPECT_FALSE(effect->isAlive());
}

TEST_F(ParticleTest, SettingsThatCannotWorkAreWarnedAboutAndHandled) {
    struct Case {
        const char* what;
        std::function<void(ParticleEffect&)> set;
        const char* warned;
        size_t expected;
    };
    // With three times but two counts, the time 0.2 has no partner and is dropped, leaving 4 + 5 =
    // 9. A negative rate counts as none, so the burst of 3 is all that appears.
    const Case cases[] = {
        {"burst lists of different lengths use the pairs",
         [](ParticleEffect& e) {
             e.burstTimes = {0, 0.1f, 0.2f};
             e.burstCounts = {4, 5};
         },
         "burstCounts", 9},
        {"too many particles asked for",
         [](ParticleEffect& e) {
             e.maxParticles = 5'000'000;
             e.burstTimes = {0};
             e.burstCounts = {20'000};
         },
         "limit", ParticleEffect::kParticleLimit},
        {"a negative rate emits only bursts",
         [](ParticleEffect& e) {
             e.rate = -50;
             e.burstTimes = {0};
             e.burstCounts = {3};
         },
         "rate", 3},
        {"no room for particles", [](ParticleEffect& e) { e.maxParticles = 0; }, "maxParticles", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* n = world.createNode(c.what, canvas);
        auto* e = n->addComponent<ParticleEffect>();
        // Turned off so that the effect starts with the case's settings in place. The 10 s
        // lifetime below keeps particles from dying within the 0.5 s run.
        e->playOnStart = false;
        e->rate = 0;
        e->lifetime = {10, 10};
        c.set(*e);
        // Only warnings from play() onwards are to be looked at.
        warnings.clear();
        e->play();
        run(0.5f);
        EXPECT_EQ(e->particleCount(), c.expected);
        ASSERT_FALSE(warnings.empty());
        EXPECT_NE(warnings.front().find(c.warned), std::string::npos) << warnings.front();
        // The node was named after the case, so the same text identifies it in the warning.
        EXPECT_NE(warnings.front().find(c.what), std::string::npos) << "names the node";
        n->destroy();
    }
}

TEST_F(ParticleTest, PlayOnStartAndClear) {
    Node* n = world.createNode("Auto", canvas);
    auto* automatic = n->addComponent<ParticleEffect>();
    automatic->rate = 32;
    automatic->looping = true;
    run(0.25f);
    EXPECT_TRUE(automatic->isPlaying());
    // 32 a second for 0.25 s makes 8. playOnStart was left at its default, which starts the effect
    // without a play() call.
    EXPECT_EQ(automatic->particleCount(), 8u);
    EXPECT_FALSE(effect->isPlaying()) << "playOnStart false waits for play()";

    automatic->clear();
    EXPECT_EQ(automatic->particleCount(), 0u);
    run(0.25f);
    EXPECT_EQ(automatic->particleCount(), 8u) << "clearing keeps it emitting";
}

}  // namespace
}  // namespace eng::test
