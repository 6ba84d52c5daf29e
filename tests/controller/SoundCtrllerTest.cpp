#include "controller/sound/SoundCtrller.h"
#include "support/Rig.h"

#include <gmock/gmock.h>

namespace wok::test {
namespace {

using testing::ElementsAre;

struct SoundCtrllerTest : testing::Test, Owner {
    SoundCtrllerTest() { rig.startServices(); }
    void say(const std::string& id) {
        sounds.showFx(id, *this, {.onComplete = [this, id] { completed.push_back(id); }});
    }
    Rig rig{{.language = "zh-CN"}};
    SoundCtrller& sounds = SoundCtrller::getInstance();
    std::vector<std::string> completed;
};

TEST_F(SoundCtrllerTest, DialoguePlaysInTurnWhileEffectsOverlap) {
    say("SD_YOU");
    say("SD_YAN");
    sounds.showFxNow("FX_CLICK");
    EXPECT_THAT(rig.sounds.started, ElementsAre("SD_YOU", "FX_CLICK"));
    rig.run(*runtime().audio().lengthMs("SD_YOU") / 1000 + 0.05);
    EXPECT_THAT(completed, ElementsAre("SD_YOU"));
    EXPECT_TRUE(rig.sounds.isPlaying("SD_YAN"));
}

TEST_F(SoundCtrllerTest, TheQueueGoesOnPastStoppedReplacedAndMissingSounds) {
    for (const char* id : {"SD_YOU", "SD_YAN", "SD_NO_SUCH_VOICE", "SD_CU"}) say(id);
    sounds.stopFx("SD_YOU");
    sounds.showFxNow("SD_YAN");
    rig.run(5);
    EXPECT_THAT(completed, ElementsAre("SD_NO_SUCH_VOICE", "SD_CU"));
    EXPECT_EQ(rig.countTraced("missing sound SD_NO_SUCH_VOICE"), 1);
}

TEST_F(SoundCtrllerTest, NoCallbackComesAfterStopAllOrAfterItsOwnerHasGone) {
    say("SD_YOU");
    say("SD_YAN");
    sounds.showLoopFxNow("FX_FIRE");
    sounds.stopAllFxs();
    EXPECT_TRUE(rig.sounds.loops().empty());
    say("SD_CU");
    cancelPending();
    rig.run(5);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(rig.sounds.count("SD_YAN"), 0);
}

TEST_F(SoundCtrllerTest, MutedSoundsCompleteAndTheMusicComesBackAtItsFactor) {
    sounds.showMusic("sd_bg_game");
    sounds.showMusic("sd_bg_game");
    sounds.changeBgMulti(0.1);
    sounds.autoMute(true);
    say("SD_YOU");
    EXPECT_EQ(rig.sounds.volumeOf("SD_YOU"), 0);
    EXPECT_EQ(rig.sounds.volumeOf("sd_bg_game"), 0);
    rig.run(5);
    sounds.autoMute(false);
    EXPECT_THAT(completed, ElementsAre("SD_YOU"));
    EXPECT_EQ(rig.sounds.volumeOf("sd_bg_game"), 0.1);
    EXPECT_EQ(rig.sounds.count("sd_bg_game"), 1);
}

} // namespace
} // namespace wok::test
