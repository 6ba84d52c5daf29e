#include "support/Player.h"

#include <gtest/gtest.h>

namespace wok::test {
namespace {

TEST(YMDXStep1Test, EachPrawnTakesTwoTapsHoweverOftenItIsTapped) {
    Rig rig({.orders = {6}});
    rig.launch();
    Player(rig).playUntilShowing("YMDXStep1");
    const Ref<Clip> view = refOf(*Player::step());
    const Clip& prawn = view->clip("xia");

    const auto mash = [&] {
        if (Rig::shows(prawn) && prawn.currentFrame() == 1) {
            EXPECT_TRUE(Rig::shows(prawn.child("xian")));
            EXPECT_EQ(prawn.child("xian").x, 0) << "the vein is back for the next prawn";
        }
        rig.tap(prawn.localToGlobal({}));
        return rig.sounds.isPlaying("FX_COMPLETE");
    };
    rig.sounds.started.clear();
    ASSERT_TRUE(rig.runUntil(mash, 60));

    EXPECT_EQ(rig.sounds.count("SD_XIA_en"), 6);
    EXPECT_LE(rig.sounds.count("SD_QU_DIAO_XIA_XIAN_en"), 1);
    EXPECT_FALSE(Rig::shows(prawn));
    for (const char* slot : {"s1", "s2", "s3", "s4", "s5", "s6"}) {
        const Clip& cleaned = view->child("tools").clip(slot);
        EXPECT_TRUE(cleaned.visible && cleaned.currentFrame() == 2) << slot;
    }
}

} // namespace
} // namespace wok::test
