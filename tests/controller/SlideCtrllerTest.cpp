#include "controller/SlideCtrller.h"
#include "platform/clips/ClipLibrary.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

namespace wok::test {
namespace {

struct SlideCtrllerTest : testing::Test, SlideClient {
    SlideCtrllerTest() {
        rig.startServices().addChild(view);
        slide.client = this;
    }
    void handleSlideTouch(Point press, Point release) override { touches.emplace_back(press, release); }
    /// One move in a frame of 10 ms.
    void moveTo(double x) {
        rig.move({x, 100});
        rig.frame(10);
    }

    Rig rig;
    Ref<Node> view = ClipLibrary::fromFiles({{"clips/a.clip", "clip Row\n  box rect=0,0,4000,200\n"}})->make("Row");
    SlideCtrller slide{*view, Axis::X, -500, -1000, 0};
    std::vector<std::pair<Point, Point>> touches;
};

TEST_F(SlideCtrllerTest, AFlingGlidesOnUntilItFadesMeetsALimitOrIsCaught) {
    const auto fling = [&](double distance) {
        slide.reset();
        rig.press({900, 100});
        moveTo(900 + distance);
        rig.release({900 + distance, 100});
        rig.frame(10);
    };
    fling(-50);
    EXPECT_EQ(view->x, -600);
    rig.frame(10);
    EXPECT_EQ(view->x, -635);
    rig.press({900, 100});
    rig.run(1);
    rig.release({900, 100});
    rig.run(1);
    EXPECT_EQ(view->x, -635);

    fling(200);
    rig.run(1);
    EXPECT_EQ(view->x, 0);
}

TEST_F(SlideCtrllerTest, BeyondALimitItFollowsAtHalfRateAndSpringsBackWhereverTheFingerLifts) {
    rig.press({500, 100});
    moveTo(700);
    EXPECT_EQ(view->x, 100);
    rig.release({700, 900});
    moveTo(1200);
    rig.run(0.3);
    EXPECT_EQ(view->x, 0);
    EXPECT_TRUE(touches.empty());
}

TEST_F(SlideCtrllerTest, TheClientHearsOfEveryReleaseOnTheTargetButNotOfALostFocus) {
    rig.drag({900, 100}, {300, 120});
    rig.press({400, 100});
    stage().setActive(false);
    ASSERT_EQ(touches.size(), 1);
    EXPECT_EQ(touches[0], std::pair(Point{900, 100}, Point{300, 120}));
}

} // namespace
} // namespace wok::test
