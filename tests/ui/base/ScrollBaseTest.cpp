/*
 * Drives a list of two bottles by finger and watches its scroll offset and the bottles pulled out
 * of it. A gesture becomes either a pull or a scroll, and the roll-in has to end before either is
 * tried.
 */
#include "platform/clips/ClipLibrary.h"
#include "support/Rig.h"
#include "ui/base/JiaoZiZhiTools.h"

#include <gtest/gtest.h>

namespace wok::test {
namespace {

constexpr const char* kBottles = R"(clip Bottles
  group name=list
    box rect=0,0,366,1136
    box name=z1 rect=80,20,200,240
    box name=z2 rect=80,300,200,240
)";

struct ScrollBaseTest : testing::Test, Owner {
    ScrollBaseTest() {
        // Copies the data out of the event, so the checks can read it later.
        tools.on(JiaoZiZhiTools::kZhiStart, *this, [this](const ZhiStartEvent& e) { pulled.push_back(*e._data); });
        tools.show();
    }
    double offset() const { return tools.child("list").scrollRect->y; }

    Rig rig;
    JiaoZiZhiTools& tools = rig.startServices().add<JiaoZiZhiTools>(
        ClipLibrary::fromFiles({{"clips/a.clip", kBottles}})->source("Bottles"));
    std::vector<ZhiStartData> pulled;
};

TEST_F(ScrollBaseTest, OnceItHasRolledInOnlyASidewaysMoveOnABottlePullsItOut) {
    rig.drag({100, 50}, {300, 50});
    EXPECT_EQ(offset(), 436);
    rig.run(2);
    EXPECT_EQ(offset(), 0);
    rig.tap({100, 100});
    rig.drag({20, 100}, {300, 100});
    EXPECT_TRUE(pulled.empty());

    rig.press({100, 400}, 3);
    rig.move({200, 400}, 4);
    // Finger 3 has gone 31 sideways and 40 down, and that still pulls z2; finger 4 before it
    // counts for nothing.
    rig.move({131, 440}, 3);
    rig.move({300, 200}, 3);
    ASSERT_EQ(pulled.size(), 1);
    EXPECT_EQ(pulled[0].type, "z2");
    EXPECT_EQ(pulled[0].pt, (Point{131, 440}));
    EXPECT_EQ(pulled[0].touchId, 3);
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollBaseTest, AMoveAlongTheListScrollsItAndAMoveAfterNoTimeKeepsTheSpeed) {
    rig.run(2.1);
    rig.press({100, 400});
    rig.move({100, 360});
    EXPECT_EQ(offset(), 0);
    rig.frame(10);
    rig.move({100, 350}); // From the limit: half of 50, at 5 units a millisecond.
    // No time has passed since the last move, so 25 + 10 = 35 and the speed stays at 5; 10 ms
    // after the release add 50, making 85.
    rig.move({300, 340});
    EXPECT_EQ(offset(), 35);
    rig.release({300, 340});
    rig.frame(10);
    EXPECT_EQ(offset(), 85);
    EXPECT_TRUE(pulled.empty());
}

} // namespace
} // namespace wok::test
