#include "support/Player.h"

#include <gtest/gtest.h>

namespace wok::test {
namespace {

TEST(QZLYStep2Test, TheFishIsScoredOnlyByTheTapThatTheHandAsksFor) {
    Rig rig({.orders = {10}});
    rig.launch();
    Player player(rig);
    player.playUntilShowing("QZLYStep2");
    const Ref<Clip> view = refOf(*Player::step());
    const Clip& fish = view->clip("productView.fish");

    // The shaker's sound ends as the salt is all poured.
    player.playUntil([&] { return rig.sounds.count("FX_DAO_FEN") > 0 && !rig.sounds.isPlaying("FX_DAO_FEN"); });
    rig.tap(fish);
    EXPECT_EQ(fish.currentFrame(), 1) << "during the pause after the salt";

    ASSERT_TRUE(rig.runUntil([] { return Rig::showing("TPL_CLICK_HINT") != nullptr; }));
    rig.tap(fish);
    rig.tap(fish);
    EXPECT_EQ(fish.currentFrame(), 2);
    EXPECT_EQ(view->clip("tools").currentFrame(), 2);

    player.playUntilShowing("QZLYStep3");
    EXPECT_EQ(fish.currentFrame(), 4);
}

} // namespace
} // namespace wok::test
