#include "controller/HintController.h"
#include "controller/SoundHintController.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

namespace wok::test {
namespace {

struct HintsTest : testing::Test {
    HintsTest() { rig.startServices(); }
    Rig rig{{.language = "zh-CN"}};
    Owner me;
    Owner other;
};

TEST_F(HintsTest, AnOwnerWithdrawsOnlyItsOwnWaitingHints) {
    auto& hints = HintController::getInstance();
    hints.showClick({100, 100}, 1000, me);
    hints.showSlide({0, 0}, {0, 400}, 1000, me);
    rig.run(0.5);
    hints.removeClick(me);
    hints.removeSlide(other);
    rig.run(1.3);
    EXPECT_FALSE(Rig::showing("clickView"));
    ASSERT_TRUE(Rig::showing("slideView"));
    EXPECT_EQ(Rig::showing("slideView")->y, 400);
    rig.run(0.3);
    EXPECT_LT(Rig::showing("slideView")->y, 400);
}

TEST_F(HintsTest, TheInstructionComesBackOnlyAfterFiveIdleSeconds) {
    const std::string voice = "SD_KAI_SHI_CHAO_CAI";
    auto& prompt = SoundHintController::getInstance();
    prompt.registerVoice(voice, me, {.playNow = true});
    rig.runUntil([&] { return !rig.sounds.isPlaying(voice); });
    rig.run(4);
    rig.tap({5, 5});
    rig.run(4.9);
    EXPECT_EQ(rig.sounds.count(voice), 1);
    rig.run(0.2);
    EXPECT_EQ(rig.sounds.count(voice), 2);
    prompt.clear();
    EXPECT_FALSE(rig.sounds.isPlaying(voice));
    rig.run(20);
    EXPECT_EQ(rig.sounds.count(voice), 2);
}

} // namespace
} // namespace wok::test
