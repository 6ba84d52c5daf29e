#include "steps/bowl/jiaozi/JiaoZiStep3.h"
#include "steps/bowl/jiaozi/JiaoZiStep6.h"
#include "steps/kit/StepNames.h"
#include "support/Player.h"
#include "vo/GameData.h"

#include <gmock/gmock.h>

namespace wok::test {
namespace {

constexpr int kDumplings = 3;
enum Colour { Pumpkin = 1, Spinach, SweetPotato };

struct DumplingsTest : testing::Test {
    DumplingsTest() { rig.launch(); }
    static Clip& view() { return *Player::step(); }
    void playToJuices() {
        player.playUntilStep("JiaoZiStep2", STEP_ZHI);
        rig.run(3.2);
    }
    void pull(int juice, int finger) {
        const Point bottle = view().child("zhiTools.list.z" + std::to_string(juice)).localToGlobal({});
        rig.press(bottle, finger);
        rig.move({bottle.x - 40, bottle.y}, finger);
    }

    static constexpr Point kOverBowl{1100, 420};
    Rig rig{{.orders = {kDumplings}}};
    Player player{rig, {.juice = SweetPotato}};
};

TEST_F(DumplingsTest, TheJuiceColoursEverythingFromTheDoughToTheTable) {
    const std::pair<const char*, const char*> coloured[] = {
        {"JiaoZiStep3", "mianTuanS"},    {"JiaoZiStep3", "t6"},
        {"JiaoZiStep3", "pi"},           {"JiaoZiStep6", "pi"},
        {"JiaoZiStep6", "jiaoZi"},       {"JiaoZiStep6", "mianBan.row.d5"},
        {"JiaoZiStep7", "tools.jiaoZi"}, {"JiaoZiStep8", "productView.jiaoZi"}};
    for (const auto& [step, part] : coloured) {
        player.playUntil([&, &step = step, &part = part] { return Player::place() == step && view().find(part); });
        EXPECT_EQ(view().clip(part).currentFrame(), SweetPotato) << step << " " << part;
    }
    player.playUntil([] { return Player::place() == "Hall" && Rig::showing("ServedDumplingClip"); });
    EXPECT_EQ(dynamic_cast<Clip&>(*Rig::showing("ServedDumplingClip")).currentFrame(), SweetPotato);
}

TEST_F(DumplingsTest, OnlyTheLastBottleKeepsWhatWasPouredFromIt) {
    playToJuices();
    const auto pourFor = [&](int juice, double seconds) {
        pull(juice, 0);
        EXPECT_EQ(view().child("productView.zhi").alpha, 0);
        rig.move(kOverBowl);
        rig.run(seconds);
        rig.release(kOverBowl);
        rig.run(0.4);
        return view().child("productView.zhi").alpha;
    };
    EXPECT_NEAR(pourFor(Pumpkin, 0.5), 1.0 / 3, 0.05);
    EXPECT_NEAR(pourFor(Pumpkin, 0.5), 2.0 / 3, 0.05);
    EXPECT_EQ(pourFor(Spinach, 3), 1);
    EXPECT_NEAR(pourFor(Pumpkin, 0.5), 1.0 / 3, 0.05);
}

TEST_F(DumplingsTest, ASecondFingerTakesTheBottleOverAndDoneTakesTheColourInHand) {
    playToJuices();
    pull(Pumpkin, 0);
    rig.move(kOverBowl, 0);
    rig.run(2);
    pull(Spinach, 1);
    EXPECT_TRUE(view().child("zhiTools.list.z1").visible);
    EXPECT_THAT(rig.sounds.loops(), testing::IsEmpty());
    rig.release(kOverBowl, 0);

    rig.tap(view().parent()->child("btnDone.content"));
    rig.move(kOverBowl, 1);
    rig.run(3);
    EXPECT_EQ(view().clip("productView.completeView").currentFrame(), Spinach);
    EXPECT_EQ(view().child("productView.zhi").alpha, 0);
    rig.release(kOverBowl, 1);
    rig.run(0.4);
    EXPECT_FALSE(view().child("bottle").visible);
    EXPECT_THAT(rig.sounds.loops(), testing::IsEmpty());
}

struct DumplingHandWorkTest : testing::Test {
    template <class Step> Clip& start(const std::string& symbol) {
        Clip& view = rig.startServices().add<Clip>(symbol);
        step = std::make_unique<Step>(view, data);
        step->onStart();
        rig.run(2);
        return view;
    }

    Rig rig;
    StepData data;
    std::unique_ptr<SubTaskBase> step;
};

TEST_F(DumplingHandWorkTest, KneadingDropsHastyTapsCuttingTakesThemAndOnlyMovesRoll) {
    Clip& view = start<JiaoZiStep3>("JiaoZiStep3");
    for (int knead = 1; knead <= 3; ++knead) {
        rig.tap({1009, 546});
        rig.tap({1009, 546});
        rig.run(0.4);
        EXPECT_EQ(rig.sounds.count("FX_CLICK"), knead);
    }
    for (int tap = 0; tap < 8; ++tap) rig.tap({1309, 547});
    EXPECT_EQ(rig.sounds.count("FX_CLICK"), 3 + 5 + 1);
    rig.run(2);

    rig.press({1079, 700});
    rig.move({100, 20});
    rig.run(3);
    EXPECT_EQ(view.child("ganMianZhang").y, 533);
    EXPECT_NEAR(view.child("pi").scaleX, 0.584, 0.001);
}

TEST_F(DumplingHandWorkTest, EachDumplingTakesOneSpoonfulHoweverManyFingersTapTheBowl) {
    Clip& view = start<JiaoZiStep6>("JiaoZiStep6");
    const Point bowl = *Rig::spotOn(view.child("tools"));
    for (int dumpling = 1; dumpling <= 6; ++dumpling) {
        EXPECT_EQ(rig.sounds.count("FX_COMPLETE"), 0);
        rig.press(bowl, 1);
        rig.tap(bowl, 2);
        rig.release(bowl, 1);
        rig.tap(bowl);
        EXPECT_EQ(view.clip("tools.content").currentFrame(), dumpling + 1);
        rig.run(4.2);
    }
    EXPECT_EQ(rig.sounds.count("FX_COMPLETE"), 1);
}

TEST_F(DumplingHandWorkTest, EachFinishedDumplingStaysOnTheBoardInARow) {
    Clip& view = start<JiaoZiStep6>("JiaoZiStep6");
    const Point bowl = *Rig::spotOn(view.child("tools"));
    const Node& row = view.child("mianBan.row");
    const auto lined = [&] {
        return std::ranges::count_if(row.children(), [](auto& place) { return place->visible; });
    };
    for (int dumpling = 1; dumpling <= 6; ++dumpling) {
        rig.tap(bowl);
        rig.run(4.2);
        // The sixth stays where it was folded.
        EXPECT_EQ(lined(), std::min(dumpling, 5));
        EXPECT_EQ(view.child("jiaoZi").visible, dumpling == 6);
    }
    const Node& last = row.child("d5");
    EXPECT_EQ(view.child("jiaoZi").scaleX, 1);
    EXPECT_GT(view.child("jiaoZi").x - view.globalToLocal(last.localToGlobal({})).x, 300);
}

} // namespace
} // namespace wok::test
