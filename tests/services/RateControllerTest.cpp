#include "services/RateController.h"

#include "platform/core/Files.h"
#include "platform/display/TextField.h"
#include "support/Player.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace wok::test {
namespace {

using testing::ElementsAre;

constexpr int kTwoDays = 2 * 24 * 3600;

int brightness(std::uint32_t pixel) { return (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF); }

bool asks() {
    RateController::getInstance().show();
    return Rig::showing("Alert");
}

void answer(Rig& rig, const std::string& button) {
    rig.run(1);
    rig.tap(Rig::showing("Alert")->child("card." + button));
}

void closeBeside(Rig& rig) {
    rig.run(1);
    rig.tap(Rig::toStage({960, 900}));
    ASSERT_FALSE(Rig::showing("Alert"));
}

TEST(RateController, AChildWhoIgnoresThePromptPlaysOnAndIsAskedAfterTheNextDish) {
    Rig rig;
    rig.launch();
    Player player(rig);
    for (int visit = 0; visit < 2; ++visit) {
        player.playUntilShowing("Alert");
        rig.run(2);
        ASSERT_TRUE(Rig::showing("Alert"));
        ASSERT_TRUE(Rig::showing("moneyView"));
        const Point floor = Rig::toStage({120, 1040});
        const int dimmed = brightness(Rig::screenshot().at(floor.x, floor.y));
        rig.tap(*Rig::showing("moneyView"));
        EXPECT_FALSE(Rig::showing("moneyView"));
        EXPECT_FALSE(Rig::showing("Alert"));
        EXPECT_GT(brightness(Rig::screenshot().at(floor.x, floor.y)), dimmed + 60) << "the game was dimmed behind it";
    }
    EXPECT_TRUE(rig.stored("rate").is_null());
    EXPECT_TRUE(rig.outside->opened.empty());
}

TEST(RateController, RemembersTheAnswer) {
    Rig rig;
    RateController::getInstance().init(7, "a.package");
    ASSERT_TRUE(asks());
    rig.run(0.5);
    rig.tap(Rig::showing("Alert")->child("card.btnYes").localToGlobal({}));
    closeBeside(rig);
    EXPECT_TRUE(rig.stored("rate").is_null()) << "neither a tap that comes too soon nor closing is an answer";

    ASSERT_TRUE(asks());
    answer(rig, "btnNo");
    rig.outside->now += kTwoDays;
    EXPECT_FALSE(asks());
    rig.outside->now += 0.5;
    ASSERT_TRUE(asks());

    answer(rig, "btnYes");
    Json record = rig.stored("rate");
    EXPECT_EQ(
        record,
        (Json{{"stamp", 1'800'000'000 + kTwoDays}, {"times", -1}, {"version", runtime().descriptor().versionNumber}}));
    EXPECT_THAT(rig.outside->opened, ElementsAre("market://details?id=a.package&showAllReviews=true"));
    rig.outside->now += 100.0 * kTwoDays;
    EXPECT_FALSE(asks());

    for (const auto& [key, value] : {std::pair{"version", "0.9"}, {"times", "damaged"}}) {
        record[key] = value;
        runtime().store().write("rate", record);
        RateController::getInstance().init(7, "a.package");
        ASSERT_TRUE(asks()) << key;
        closeBeside(rig);
    }
}

TEST(RateController, ATraceLineTellsThatTheStoreCannotBeOpened) {
    Rig rig({.device = desktop()});
    rig.outside->opens = false;
    RateController::getInstance().init(7, "a.package");
    ASSERT_TRUE(asks());
    answer(rig, "btnYes");
    EXPECT_EQ(rig.countTraced("no program on this system opens market://details?id=a.package&showAllReviews=true"), 1);
    EXPECT_EQ(rig.stored("rate")["times"], -1) << "the parent has answered all the same";
}

TEST(RateController, ReadsItsRecordOnlyAtTheStart) {
    Rig rig;
    RateController::getInstance().init(7, "a.package");
    const Json rated{{"stamp", 1}, {"times", -1}, {"version", runtime().descriptor().versionNumber}};
    replaceFile(runtime().environment().dataFolder / "rate.json", rated.dump());
    EXPECT_TRUE(asks());
    answer(rig, "btnNo");
    EXPECT_EQ(rig.stored("rate").at("times"), kTwoDays);
}

TEST(RateController, FollowsTheDevicesLanguageAndStore) {
    for (const auto& [language, title] :
         {std::pair{"fr-FR", "Rate this game"}, {"zh-CN", "请给个好评吧"}, {"ZH-tw", "請給個好評吧"}}) {
        Rig rig({.device = iPad(), .language = language});
        RateController::getInstance().init(7, "a.package");
        ASSERT_TRUE(asks());
        EXPECT_EQ(Rig::showing("Alert")->child<TextField>("card.title").text(), title);
        answer(rig, "btnYes");
        EXPECT_THAT(rig.outside->opened, ElementsAre("itms-apps://store.example/us/app/id7?mt=8&action=write-review"));
    }
}

} // namespace
} // namespace wok::test
