#include "support/Rig.h"
#include "vo/ParticlePresets.h"

#include <gtest/gtest.h>

namespace wok::test {
namespace {

/// One particle that falls straight down from the origin at 100 units a second.
constexpr EmitterSettings kPlumb{.emitterVariance = {0, 0},
                                 .emitAngle = 90,
                                 .emitAngleVariance = 0,
                                 .gravity = {0, 0},
                                 .lifespan = 1000,
                                 .lifespanVariance = 0,
                                 .maxParticles = 2,
                                 .startParticles = 1};

struct ParticleSystemTest : testing::Test {
    void place(Ref<ParticleSystem> made) {
        system = std::move(made);
        stage().addChild(system);
    }
    void place(const EmitterSettings& settings) { place(std::make_shared<ParticleSystem>(ParticleView{}, settings)); }
    Node& launchOne(const EmitterSettings& settings) {
        place(settings);
        system->start();
        system->stop();
        return system->childAt(0);
    }
    long live() const { return std::ranges::count_if(system->children(), &Node::visible); }

    Rig rig;
    Ref<ParticleSystem> system;
};

TEST_F(ParticleSystemTest, StartsWithABatchAndThenEmitsAtTheIntervalThatFillsThePool) {
    place(Constant::createParticle(Constant::PARTICLE_SALT));
    system->start();
    system->start();
    EXPECT_EQ(live(), 10);
    // The first comes at once, then one every 62.5 ms.
    for (int i = 0; i < 64; ++i) rig.frame(7);
    EXPECT_EQ(live(), 18);

    place({.maxParticles = 10, .startParticles = 10});
    system->start();
    EXPECT_EQ(live(), 6);
    rig.run(20);
    EXPECT_EQ(system->numChildren(), 10);
}

TEST_F(ParticleSystemTest, AParticleFliesThenLiesStillAndFades) {
    EmitterSettings settings = kPlumb;
    settings.startScale = 0.5;
    settings.fadeOut = 1000;
    const Node& grain = launchOne(settings);
    rig.frame(1000);
    EXPECT_NEAR(grain.scaleX, 1, 1e-9);
    rig.frame(750);
    EXPECT_NEAR(grain.y, 100, 1e-9);
    EXPECT_NEAR(grain.alpha, 0.25, 1e-9);
}

TEST_F(ParticleSystemTest, OnlyLeavingThroughABoundEndsAParticle) {
    EmitterSettings settings = kPlumb;
    settings.fadeOut = 1000;
    settings.minY = 40;
    settings.maxY = 50;
    launchOne(settings);
    rig.frame(100);
    EXPECT_EQ(live(), 1);
    rig.frame(410);
    EXPECT_FALSE(system->parent());
}

TEST_F(ParticleSystemTest, APausedSystemDrainsButStaysUntilItIsLetGo) {
    place(Constant::createParticle(Constant::PARTICLE_WATER));
    system->start();
    system->pause(true);
    system->stop();
    rig.run(2);
    EXPECT_EQ(live(), 0);
    EXPECT_TRUE(system->parent());
    system->pause(false);
    rig.frame();
    EXPECT_FALSE(system->parent());
}

TEST_F(ParticleSystemTest, ABurstGoesByItself) {
    place({.lifespan = 500, .lifespanVariance = 0});
    system->start(100);
    rig.run(0.45);
    EXPECT_GT(live(), 10);
    rig.run(0.25);
    EXPECT_FALSE(system->parent());
}

TEST_F(ParticleSystemTest, EveryPresetShowsSomethingAndLeavesTheGamesChanceAlone) {
    Random untouched = runtime().random();
    for (int preset = 0; preset <= static_cast<int>(Constant::PARTICLE_HOT_AIR); ++preset) {
        place(Constant::createParticle(static_cast<Constant::ParticlePreset>(preset)));
        system->start();
        rig.run(0.1);
        EXPECT_GT(live(), 0) << preset;
    }
    EXPECT_EQ(runtime().random().next(), untouched.next());
}

} // namespace
} // namespace wok::test
