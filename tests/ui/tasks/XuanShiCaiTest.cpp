/*
 * Plays the scene in which three of six offered ingredients are dragged to their slots while a
 * rabbit comments. The fixture starts one dish and waits out the opening voice, so a test begins
 * with a quiet scene. From there the tests drag by finger or let the scripted player finish, and
 * judge by the sounds heard, the positions of the options and the number of completions.
 */
#include "ui/tasks/XuanShiCai.h"
#include "controller/ScreenSolution.h"
#include "controller/sound/SoundCtrller.h"
#include "platform/display/DrawList.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace wok::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct XuanShiCaiTest : testing::Test, Owner {
    XuanShiCaiTest() {
        scene.on(event::complete, *this, [this] { ++completions; });
        scene.startFor(Constant::FOOD_MA_PO_DOU_FU);
        scene.onStart();
        settle();
    }
    /// Until the rabbit has had its say.
    void settle() {
        // Moves the sounds started so far into `heard` and leaves the rig's list empty, so the
        // next call collects only what came after this one.
        rig.run(6);
        heard = std::exchange(rig.sounds.started, {});
    }
    Clip& option(int number) const { return scene.clip("o" + std::to_string(number)); }
    // Goes by the frame shown in the slot. The third slot is the answer when the first two do not
    // match, so the id must be one the dish needs.
    Node& slotOf(int id) const {
        for (const char* name : {"s1", "s2"}) {
            if (scene.child(name).clip("sItems").currentFrame() == id) return scene.child(name);
        }
        return scene.child("s3");
    }
    // At least one of the options has to match, since the search ends only on a match.
    Clip& optionWhere(const std::function<bool(int id)>& matches) const {
        int number = 1;
        while (!matches(option(number).currentFrame())) ++number;
        return option(number);
    }
    Clip& optionOf(int id) const {
        return optionWhere([id](int shown) { return shown == id; });
    }
    /// What the game scene does for a jump from the recipe book.
    void jumpTo(int dish) {
        SoundCtrller::getInstance().stopAllFxs();
        stopAllClips(scene);
        scene.restartFor(dish);
    }

    Rig rig{{.language = "zh-CN"}};
    XuanShiCai& scene = rig.startServices().add<XuanShiCai>();
    Player player{rig};
    std::vector<std::string> heard;
    int completions = 0;
};

TEST_F(XuanShiCaiTest, EveryDishOffersSixDifferentIngredientsAndCanBePicked) {
    for (int dish = 1; dish <= Constant::kDishCount; ++dish) {
        jumpTo(dish);
        std::set<int> offered;
        for (int number = 1; number <= 6; ++number) offered.insert(option(number).currentFrame());
        EXPECT_EQ(offered.size(), 6U);
        // Each dish adds one completion, so the running total equals the dish number.
        player.playUntil([&] { return completions == dish; });
    }
    for (int id = 1; id <= kShiCaiCount; ++id) SoundCtrller::getInstance().showFxNow(shiCaiVoice(id));
    EXPECT_EQ(rig.countTraced("missing sound"), 0);
}

TEST_F(XuanShiCaiTest, AnIngredientCountsOnlyNearItsOwnSlotMeasuredAboveTheFinger) {
    // The ingredient is measured 100 above the finger: a finger 250 below the slot puts it 150
    // below, a miss, and 249 puts it 149 below, a hit.
    ScreenSolution::getInstance().dragOffsetY = -100;
    Clip& tofu = optionOf(SC_DOU_FU);
    const Point home = tofu.position();
    const Node& slot = slotOf(SC_DOU_FU);
    for (const Point miss : {slot.position() + Point{0, 250}, slotOf(SC_ZHU_ROU).position()}) {
        rig.drag(home, miss);
        settle();
        EXPECT_THAT(heard, ElementsAre("SD_DOU_FU"));
        EXPECT_LT(distance(tofu.position(), home), 1e-6);
    }
    rig.drag(home, slot.position() + Point{0, 249});
    settle();
    EXPECT_THAT(heard, ElementsAre("SD_DOU_FU", "SD_EFFECT_RIGHT_SHI_CAI", StartsWith("sd_great")));
    EXPECT_TRUE(slot.child("dItems").visible);
    EXPECT_FALSE(slot.child("sItems").visible);
    // The last settle emptied the list, so a sound here could only come from this second drag.
    rig.drag(home, slot.position());
    EXPECT_THAT(rig.sounds.started, testing::IsEmpty()) << "it is placed already";
}

TEST_F(XuanShiCaiTest, TheRabbitFrownsAtAWrongIngredientAndThenLetsTheChildGoOn) {
    Clip& wrong = optionWhere([](int id) { return id != SC_DOU_FU && id != SC_ZHU_ROU && id != SC_DOU_BAN_JIANG; });
    const Point home = wrong.position();
    rig.drag(home, slotOf(SC_DOU_FU).position());
    ASSERT_TRUE(rig.runUntil([] { return Rig::showing("wrong"); }));
    // Tapped during the frown, the right ingredient must stay silent; its voice would otherwise
    // turn up in `heard`.
    rig.tap(optionOf(SC_DOU_FU).position());
    settle();
    EXPECT_THAT(heard, ElementsAre(shiCaiVoice(wrong.currentFrame()), "sd_wrong"));
    EXPECT_LT(distance(wrong.position(), home), 1e-6);
    EXPECT_TRUE(Rig::showing("stand") && !Rig::showing("wrong") && !Rig::showing("talk"));
    EXPECT_TRUE(Rig::spotOn(wrong));
}

TEST_F(XuanShiCaiTest, ASecondFingerIsIgnoredAndAJumpEndsTheDragAndWakesTheRabbit) {
    const Point home = option(1).position();
    rig.press(home);
    rig.move({400, 400});
    settle();
    // Option 1 is still held at this point, and must stay where its own finger left it.
    rig.drag(option(2).position(), {100, 100}, 6, 1);
    EXPECT_EQ(option(1).position(), (Point{400, 400}));

    jumpTo(6);
    // The finger never left the screen during the jump, yet its moves may no longer carry the
    // option.
    rig.move({500, 500});
    rig.release({500, 500});
    settle();
    EXPECT_EQ(option(1).position(), home);
    EXPECT_THAT(heard, ElementsAre("sd_rabbit_find_shicai"));
    // Two drawings 0.3 seconds apart must differ, as the jump stopped the scene's clips and the
    // restart has to set the rabbit moving again.
    const auto rabbit = [this] { return flatten(scene.child("stand"), {}, Rect{}.grown(1000)); };
    const DrawList before = rabbit();
    rig.run(0.3);
    EXPECT_NE(rabbit(), before);
}

TEST_F(XuanShiCaiTest, CompletionComesASecondAfterTheClosingVoiceUnlessTheChildJumps) {
    const auto playToTheClosingVoicesEnd = [this] {
        player.playUntil([this] { return rig.sounds.isPlaying("sd_rabbit_shicai_found"); });
        rig.runUntil([this] { return !rig.sounds.isPlaying("sd_rabbit_shicai_found"); });
        // Stops 0.1 seconds short of the completion. The jump made here must cancel it, or it
        // would be counted during the second play.
        rig.run(0.9);
    };
    playToTheClosingVoicesEnd();
    jumpTo(3);
    playToTheClosingVoicesEnd();
    EXPECT_EQ(completions, 0);
    for (int number = 1; number <= 6; ++number) EXPECT_FALSE(Rig::spotOn(option(number)));
    // 1.1 seconds after the voice, so the one completion is that of the second play.
    rig.run(0.2);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace wok::test
