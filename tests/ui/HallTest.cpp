/*
 * Plays customers' visits in the hall by touch and checks sounds, pictures and stored data. Each
 * test starts its own game, lets the scripted player or a helper bring it to the interesting
 * moment, and then touches things itself. The number of customers called marks the progress: it
 * rises to 2 when the first visit is over. Tests that need a past hand a data folder from one game
 * to the next.
 */
#include "support/FrontDoor.h"
#include "vo/GameData.h"

#include <gmock/gmock.h>

namespace wok::test {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Counts from 1 and stops at the first number without a child; hidden children are skipped. With 1
// and 3 visible and 2 hidden the result is 1, 3.
std::vector<int> shownChildren(const Node& group, const std::string& prefix) {
    std::vector<int> numbers;
    for (int i = 1; const Node* child = group.find(prefix + std::to_string(i)); ++i) {
        if (child->visible) numbers.push_back(i);
    }
    return numbers;
}

std::string_view rabbitPose() { return FrontDoor::node("Hall").clip("rabbitView").currentLabel(); }

TEST(Hall, AVisitRunsFromTheWelcomeToTheNextCustomerInBothLanguages) {
    for (const auto& [language, suffix] : {std::pair{"en", "_en"}, {"zh-CN", ""}}) {
        SCOPED_TRACE(language);
        FrontDoor game({.language = language});
        game.player.playVisit();

        std::string heard;
        // The space after each name marks its end, so a Chinese name cannot match the longer
        // English one that begins alike.
        for (const std::string& sound : game.rig.sounds.started) heard += sound + " ";
        std::string expected;
        for (const std::string sound :
             {"sd_bg_start", "sd_rabbit_welcome@", "SD_EFFECT_DOOR", "SD_ASK_[1-5]@", "SD_ORDER_[1-6]@", "FX_SHOW_MENU",
              "SD_RABBIT_CONFIRM_2@", "sd_bg_game", "sd_bg_start", "sd_food_completed[12]@", "FX_EAT",
              "SD_HAPPY_[1-6]_4@", "SD_WELCOME_BACK@", "FX_SHOW_REWARD", "FX_CLOSE_SHOUJI", "SD_EFFECT_GOT_MONEY",
              "SD_EFFECT_DOOR"}) {
            // A name ending in `@` is spoken and takes the language's suffix: `SD_WELCOME_BACK@`
            // becomes `SD_WELCOME_BACK_en` in English and loses only the sign in Chinese. The `.*`
            // lets other sounds come in between, but the order is fixed.
            expected += (sound.ends_with('@') ? sound.substr(0, sound.size() - 1) + suffix : sound) + " .*";
        }
        EXPECT_THAT(heard, ContainsRegex(expected));
        // No loop, such as the music of the cooking, may go on sounding after the visit.
        EXPECT_THAT(game.rig.sounds.loops(), IsEmpty());
        EXPECT_EQ(game.customersCalled(), 2);
    }
}

TEST(Hall, TheEmptyPlateIsCarriedOutOfSightWholeAndTheTableIsLaidAgainForTheNextCustomer) {
    FrontDoor game;
    game.player.playUntilShowing("Hall");
    Clip& table = FrontDoor::node("Hall").clip("books");
    const Point home = table.position();
    game.player.playUntil([&] { return game.rig.countTraced("调料") > 0; });
    // The table's first frame is the empty one, so a later frame proves that a meal stands there.
    ASSERT_GT(table.currentFrame(), 1);
    for (int frame = 0; frame < 60 && table.alpha > 0; ++frame) {
        // In every frame the table is either fully opaque or wholly off the stage, so the player
        // never sees it fade.
        EXPECT_TRUE(table.alpha == 1 || !table.globalBounds().intersects(stage().area())) << "frame " << frame;
        game.rig.frame();
    }
    EXPECT_EQ(table.alpha, 0);
    // It leaves to the right.
    EXPECT_GT(table.x, home.x);

    game.player.playUntil([&] { return game.customersCalled() > 1; });
    game.rig.run(0.6);
    // Position, frame and opacity are all put back; one forgotten would show at the next meal.
    EXPECT_EQ(table.position(), home);
    EXPECT_EQ(table.currentFrame(), 1);
    EXPECT_EQ(table.alpha, 1);
}

TEST(Hall, ACustomerWhoComplainsOfTheSeasoningStillPays) {
    constexpr int kChiliBottle = 5;
    // The first braces leave the game's options as they are; the second make the player pour too
    // much from this bottle.
    FrontDoor game({}, {.overdo = kChiliBottle});
    game.player.playVisit();
    EXPECT_THAT(game.rig.sounds.started, Contains(ContainsRegex("^SD_LA_JIAO_[1-6]")));
    // The complaint takes the place of the praise, yet the money below is still collected once.
    EXPECT_THAT(game.rig.sounds.started, Contains(StartsWith("SD_HAPPY")).Times(0));
    EXPECT_EQ(game.rig.sounds.count("SD_EFFECT_GOT_MONEY"), 1);
}

TEST(Hall, TheOrderSurvivesCloseAndNoAndIsConfirmedOnce) {
    FrontDoor game;
    game.openMenu();
    game.tap("btnClose");
    game.rig.run(2);
    EXPECT_FALSE(Rig::showing("MenuView"));
    // The hint must go with the menu, or it would point at nothing.
    EXPECT_FALSE(Rig::showing("TPL_CLICK_HINT"));

    game.rig.tap(Rig::toStage({1364, 516}));
    game.tap("btnExit");
    // The dialog shows the guest who is about to be sent away, by the customer's number.
    EXPECT_EQ(game.node("AbortConfirm").clip("content.guest").currentFrame(), GameData::customerIdx);
    game.tap("btnNo");
    game.rig.run(1.1);
    EXPECT_FALSE(Rig::showing("AbortConfirm"));

    // The spot is worked out once, before the taps, because the menu may be gone after the first
    // of them.
    const Point card = game.spotOn(game.node("MenuView").child("clickView"));
    for (int i = 0; i < 5; ++i) game.rig.tap(card);
    game.player.playUntilShowing("XuanShiCai");
    // Gives a second confirmation from the extra taps time to show itself before they are counted.
    game.rig.run(10);
    EXPECT_EQ(game.rig.countTraced("show fx SD_RABBIT_CONFIRM_2"), 1);
    EXPECT_EQ(game.customersCalled(), 1);
}

TEST(Hall, GivenUpCustomersLeaveNothingAndTheFirstSixAreAllDifferent) {
    // The orders are fixed, so the card's frame can be compared with the number of the visit.
    FrontDoor game({.orders = {1, 2, 3, 4, 5, 6, 7}});
    std::set<int> customers;
    for (int visit = 1; visit <= 6; ++visit) {
        game.openMenu();
        EXPECT_EQ(dynamic_cast<Clip&>(game.node("MenuRecipeCard")).currentFrame(), visit);
        const int customer = GameData::customerIdx;
        customers.insert(customer);
        game.tap("btnExit");
        game.tap("btnYes");
        // Too late to change one's mind.
        game.rig.tap(game.node("btnNo").localToGlobal({}));
        // Giving up must bring the next customer: after the first visit the count has to pass 1.
        ASSERT_TRUE(game.rig.runUntil([&] { return game.customersCalled() > visit; }, 4));
        // Holds for one sound per customer only because none of the six comes twice.
        EXPECT_EQ(game.rig.sounds.count("SD_SAD_" + std::to_string(customer)), 1);
    }
    EXPECT_EQ(customers.size(), 6U);
    // Neither trace of a finished visit may appear, and no collection may have been stored.
    EXPECT_EQ(game.rig.countTraced("任务结束") + game.rig.countTraced("SD_WELCOME_BACK"), 0);
    EXPECT_TRUE(game.rig.stored("fern_quay_collection").is_null());
}

TEST(Hall, TheNextCustomerWaitsForTheMoneyTheCarrotsAndTheRabbit) {
    // The first dish counts as collected, so no pendant has to be hung before the money.
    FrontDoor game({.collected = {kFirstDish}});
    game.reachRewards();
    EXPECT_EQ(game.rig.sounds.count("FX_SHOW_REWARD"), 0) << "a dish cooked before earns no pendant";
    const std::vector<Node*> carrots = game.rewardCarrots();
    ASSERT_THAT(carrots.size(), AnyOf(3U, 4U));

    game.tap("moneyView");
    game.feed(*carrots[0]);
    // Taken after the first carrot, when the rabbit has begun to eat and the others still wait
    // their turn.
    const std::int64_t fedAt = nowMs();
    for (std::size_t i = 1; i < carrots.size(); ++i) game.feed(*carrots[i]);
    ASSERT_TRUE(game.rig.runUntil([&] { return game.customersCalled() == 2; }));
    // The wait is 1500 ms for the first carrot and 1000 ms for each further one: 3500 ms for three
    // and 4500 ms for four, give or take 100.
    EXPECT_NEAR(nowMs() - fedAt, 1500 + 1000 * (carrots.size() - 1), 100);
    // Everything was fed, so nothing may have reached the pile.
    EXPECT_EQ(game.pile()["count"], 0);
}

TEST(Hall, ACarrotFollowsOnlyItsFingerAndAnotherCarrotTakesOver) {
    FrontDoor game;
    game.reachRewards();
    game.tap("moneyView");
    const std::vector<Node*> carrots = game.rewardCarrots();
    // Feeds all but the first two, so that only the held carrot and the one that takes over are
    // left.
    for (std::size_t i = 2; i < carrots.size(); ++i) game.feed(*carrots[i]);

    const Point held{900, 300};
    const Point grip = game.spotOn(*carrots[0]);
    game.rig.press(grip);
    EXPECT_EQ(carrots[0]->localToGlobal({}), grip) << "the carrot waits for a move to come under the finger";
    game.rig.move(held);
    // A second finger moves elsewhere while the first keeps its hold; the carrot must not follow
    // it.
    game.rig.drag({1500, 300}, {420, 700}, 3, 1);
    EXPECT_EQ(carrots[0]->localToGlobal({}), held);

    // Dragging another carrot takes the hold from the first finger, whose release then has no
    // effect. The first carrot stays where it was.
    game.rig.drag(game.spotOn(*carrots[1]), {420, 700}, 3, 1);
    game.rig.release(held);
    game.rig.run(6);
    EXPECT_EQ(carrots[0]->localToGlobal({}), held);
    // The rabbit has finished, so the carrot left lying is all that keeps the next customer away.
    EXPECT_EQ(rabbitPose(), "stand");
    EXPECT_EQ(game.customersCalled(), 1);

    game.drop(*carrots[0]);
    game.rig.run(0.6);
    EXPECT_EQ(game.customersCalled(), 2);
}

TEST(Hall, ACarrotLeftOffTheScreenGoesToThePileAndOneInTheSideMarginStays) {
    struct Case {
        int width;
        Point held;
        bool goesToPile;
    };
    // 21:9 shows the canvas with a margin of 300 on either side.
    for (const auto& [width, held, goesToPile] : {Case{1920, {900, -250}, true}, Case{2520, {900, -250}, true},
                                                  Case{2520, {100, 500}, false}, Case{2520, {2450, 200}, false}}) {
        SCOPED_TRACE(testing::Message() << width << " " << held.x << "," << held.y);
        FrontDoor game({.width = width});
        game.reachRewards();
        game.tap("moneyView");
        const std::vector<Node*> carrots = game.rewardCarrots();
        game.rig.press(game.spotOn(*carrots[0]));
        game.rig.move(held);
        // The second finger takes over and feeds its own carrot, so only the abandoned one can
        // raise the pile's count.
        game.rig.drag(game.spotOn(*carrots[1]), game.node("rabbitView").globalBounds().center(), 3, 1);
        game.rig.run(0.6);
        EXPECT_EQ(game.pile()["count"], goesToPile ? 1 : 0);
        if (!goesToPile) {
            EXPECT_EQ(carrots[0]->localToGlobal({}), held);
        }
    }
}

/// A data folder with a full-looking pile of this many carrots.
struct StoredPile : TempFolder {
    // The rig lives only as long as this constructor, so the store is closed again before a game
    // opens the same folder.
    explicit StoredPile(int count) {
        const Rig earlier({.dataFolder = path()});
        // All seven slots are marked full whatever the count, so even a pile of 3 shows seven
        // carrots.
        runtime().store().write("bramble_ton_huluobo",
                                {{"version", "1"}, {"count", count}, {"detail", std::vector<bool>(7, true)}});
    }
};

TEST(Hall, FeedingFromThePileEmptiesASlotBelowNineCarrots) {
    // What remains decides: 10 leaves 9 and the slot is filled again, while 9 leaves 8 and it
    // stays empty.
    for (const auto& [owned, slotStaysFull] : {std::pair{10, true}, {9, false}}) {
        const StoredPile folder(owned);
        FrontDoor game({.dataFolder = folder.path()});
        game.player.playUntil([&] { return game.customersCalled() == 1; });
        const Node& carrot = game.node("yiDuiHuLuoBo").child("h7");
        game.feed(carrot);
        game.rig.run(2);
        EXPECT_EQ(game.pile()["count"], owned - 1);
        // The list counts from 0, so index 6 is the slot of `h7`.
        EXPECT_EQ(game.pile()["detail"][6], slotStaysFull);
        EXPECT_EQ(carrot.visible, slotStaysFull);
        // Feeding from the pile is no part of a visit and must not call anyone.
        EXPECT_EQ(game.customersCalled(), 1);
    }
}

TEST(Hall, APileCarrotThatATakeoverLeftAboutGoesHomeWhenTheNextCustomerIsCalled) {
    const StoredPile folder(3);
    FrontDoor game({.orders = {kFirstDish}, .dataFolder = folder.path()});
    game.reachRewards();
    game.tap("moneyView");
    Node& pile = game.node("yiDuiHuLuoBo");
    Node& carrot = pile.child("h1");
    const Point home = carrot.position();
    const Point held{900, 300};
    game.rig.press(game.spotOn(carrot));
    game.rig.move(held);
    const Point rabbit = game.node("rabbitView").globalBounds().center();
    // Each of these drags takes over from the finger that still holds the pile's carrot, and
    // feeding them all clears the way for the next customer.
    for (Node* reward : game.rewardCarrots()) game.rig.drag(game.spotOn(*reward), rabbit, 3, 1);
    game.rig.release(held);
    EXPECT_EQ(carrot.localToGlobal({}), held);

    ASSERT_TRUE(game.rig.runUntil([&] { return game.customersCalled() == 2; }));
    // Positions are relative to the parent, so the one below means home only if the carrot is back
    // in the pile.
    EXPECT_EQ(carrot.parent(), &pile);
    EXPECT_EQ(carrot.position(), home);
    EXPECT_TRUE(Rig::shows(carrot));
    // The carrot was neither eaten nor added, so the count is as stored.
    EXPECT_EQ(game.pile()["count"], 3);
}

TEST(Hall, AFullPileCountsFurtherCarrotsWithoutShowingThem) {
    const StoredPile folder(7);
    FrontDoor game({.orders = {kFirstDish}, .dataFolder = folder.path()});
    game.reachRewards();
    game.drop(*game.rewardCarrots().front());
    game.rig.run(0.6);
    // The count goes on from 7 to 8, but the pile has only seven slots to show.
    EXPECT_EQ(game.pile()["count"], 8);
    EXPECT_EQ(shownChildren(game.node("yiDuiHuLuoBo"), "h").size(), 7U);
}

TEST(Hall, ThePendantMustBeHungBeforeTheTreeCloses) {
    // One dish is collected already, so its pendant hangs on the tree and the new one is `p2`.
    FrontDoor game({.collected = {5}});
    game.player.playUntilShowing("GuaJianCollection");
    Node& overlay = game.node("GuaJianCollection");
    // Long enough for a button that is merely late; after this it has to be out of reach because
    // the pendant is not hung.
    game.rig.run(3);
    EXPECT_FALSE(Rig::spotOn(overlay.child("btnClose")));

    const Node& pendant = overlay.child("p2");
    game.rig.tap(pendant);
    game.rig.run(1.1);
    // The pendant must end exactly where the hall's own tree has it.
    EXPECT_EQ(pendant.position(), game.node("Hall").child("guaShi.guaShi.p2").position());
    EXPECT_THAT(shownChildren(game.node("treeView"), "p"), ElementsAre(1, 2));
    // The money waits until the tree is closed.
    EXPECT_FALSE(Rig::showing("moneyView"));
    game.rig.tap(overlay.child("btnClose"));
    game.tap("moneyView");

    // Looking at the tree again pays nothing.
    game.tap("PendantDisplay");
    game.tap("btnClose");
    EXPECT_FALSE(Rig::showing("moneyView"));
}

TEST(Hall, PendantsCarrotsAndOrdersSurviveARestart) {
    const TempFolder folder;
    {
        // This game ends with the block, before the next one opens the same folder.
        FrontDoor game({.orders = {kFirstDish, 7}, .dataFolder = folder.path()});
        game.reachRewards();
        // Asks for the carrots anew each time, since the one just dropped is no longer a reward.
        for (int i = 0; i < 2; ++i) game.drop(*game.rewardCarrots().front());
        game.rig.run(0.6);
    }
    FrontDoor game({.dataFolder = folder.path()});
    game.player.playUntil([&] { return game.customersCalled() == 1; });
    // The second game is given no orders, so dish 7 comes from those that the first one stored.
    EXPECT_EQ(GameData::foodIdx, 7);
    EXPECT_THAT(shownChildren(game.node("yiDuiHuLuoBo"), "h"), ElementsAre(1, 2));
    EXPECT_THAT(shownChildren(game.node("PendantTree"), "p"), ElementsAre(1));
    game.tap("PendantDisplay");
    // The hall's tree and the enlarged view are separate nodes, and both have to show the stored
    // pendant.
    EXPECT_THAT(shownChildren(game.node("treeView"), "p"), ElementsAre(1));
}

} // namespace
} // namespace wok::test
