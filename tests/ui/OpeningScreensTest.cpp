/*
 * Plays the launch picture, the loading logo, the title and the following eyes on a simulated
 * stage, with presses, pointer moves and passing time. Clips are built by symbol and hung on the
 * stage or the service layer, then checked through their children's positions, the sounds started
 * and one shared event counter.
 */
#include "platform/clips/ClipLibrary.h"
#include "support/Rig.h"
#include "ui/StartScene.h"

#include <gmock/gmock.h>

namespace wok::test {
namespace {

struct OpeningScreensTest : testing::Test, Owner {
    Ref<Clip> place(const std::string& symbol, Node& parent) {
        Ref<Clip> clip = makeClip(symbol);
        parent.addChild(clip);
        return clip;
    }
    // Whatever the type, the count goes to the same counter, so a test that counts afresh must
    // zero it first.
    void countEvents(std::string_view type) {
        layer.on(type, *this, [this] { ++events; });
    }

    Rig rig;
    // Comes from the rig, so it has to be declared after it.
    Node& layer = rig.startServices();
    int events = 0;
};

TEST_F(OpeningScreensTest, TheLaunchPictureFitsTheStageWhileItIsOnIt) {
    const Ref<Clip> launch = place("LaunchScreen", stage());
    stage().resize(1400, 1050);
    EXPECT_EQ(launch->child("bg").globalBounds(), stage().area());
    EXPECT_EQ(launch->child("title").position(), (Point{700, 525}));
    EXPECT_DOUBLE_EQ(launch->child("title").scaleX, 1);

    launch->removeFromParent();
    stage().resize(800, 600);
    EXPECT_DOUBLE_EQ(launch->child("title").scaleX, 1);
}

TEST_F(OpeningScreensTest, APressSkipsTheLogoToItsJingleOnce) {
    countEvents("LoadCompleted");
    const Ref<Clip> logo = place("LoadingLogoClip", layer);
    rig.run(0.5);
    // The first press may end the logo; the two after it must add neither an event nor a second
    // jingle.
    for (int press = 0; press < 3; ++press) {
        rig.tap(*logo);
        rig.run(0.5);
    }
    EXPECT_EQ(events, 1);
    rig.run(10);
    EXPECT_EQ(events, 1);
    EXPECT_THAT(rig.sounds.started, testing::ElementsAre("SD_QUILLMERE_EN"));
}

TEST_F(OpeningScreensTest, TheTitleWaitsForPlayWhichCountsOnceEvenDuringTheIntro) {
    countEvents("StartComplete");
    // One press during the intro, one long after it; frame 82 is as far as the title may run
    // unpressed.
    for (const double seconds : {1.1, 10.0}) {
        events = 0;
        rig.sounds.started.clear();
        StartScene& title = layer.add<StartScene>();
        title.onStart();
        rig.run(seconds);
        EXPECT_LE(title.currentFrame(), 82);

        rig.tap(title.child("playButton"));
        EXPECT_EQ(title.currentLabel(), "clicked");
        rig.tap(title.child("playButton"));
        rig.run(5);
        EXPECT_EQ(events, 1);
        EXPECT_EQ(rig.sounds.count("FX_BUTTON"), 1);
        title.removeFromParent();
    }
}

TEST_F(OpeningScreensTest, PupilsFollowThePointerUntilTheEyesLeaveTheStage) {
    const Ref<Clip> eyes = place("FollowedEyes", layer);
    const Point centre = eyes->child("leftEye").position();
    const auto offsetFor = [&](Point fromCentre) {
        rig.move(eyes->localToGlobal(centre + fromCentre), Stage::kMouseId);
        rig.frame();
        return eyes->child("leftEye").position() - centre;
    };
    EXPECT_LT(distance(offsetFor({0, 0}), {0, 0}), 1e-6);
    // The offset is capped per direction: 5000 units down give 40, while 960 to the right give 20.
    EXPECT_LT(distance(offsetFor({0, 5000}), {0, 40}), 1e-6);
    EXPECT_LT(distance(offsetFor({960, 0}), {20, 0}), 1e-6);

    // Back on the layer, the eyes no longer follow: the pupils keep the last offset, 20 to the
    // right.
    eyes->removeFromParent();
    layer.addChild(eyes);
    EXPECT_LT(distance(offsetFor({0, 500}), {20, 0}), 1e-6);
}

} // namespace
} // namespace wok::test
