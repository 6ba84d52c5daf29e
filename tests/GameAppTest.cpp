/*
 * Plays the whole game to an awkward moment, leaves through a corner button, and checks that the
 * new scene works and that nothing of the old one lingers. One table of moments feeds two
 * parameterised suites: the fixture's constructor plays up to the moment, so a test body starts
 * right there and only makes its jump. The single tests after them cover the fades, the music
 * level, mashing fingers, going inactive and a resized screen.
 */
#include "steps/kit/StepNames.h"
#include "support/FrontDoor.h"
#include "vo/GameData.h"

#include <gmock/gmock.h>

namespace wok::test {
namespace {

using testing::IsEmpty;

/// Oil-braised prawns, collected in an earlier run.
constexpr int kBookDish = 6;

/// An awkward moment at which to leave.
struct Moment {
    // Becomes the end of the test's name through PrintTo, so it has to be unique and made of
    // letters, digits or underscores.
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and work only on
    // the game handed to them.
    void (*reach)(FrontDoor&);
    // What the pile must count after leaving.
    int carrotsOwned = 0;
    /// The home button is out of reach while the menu is open and while it is hidden for cooking.
    bool homeShows = true;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName builds the test
// names from it.
void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

// Waits for a count above zero, so a text that has already been traced ends the wait at once.
void untilTraced(FrontDoor& game, std::string_view text) {
    game.player.playUntil([&] { return game.rig.countTraced(text) > 0; });
}

/// Into the first fade that leaves this place.
void intoFade(FrontDoor& game, std::string_view from, double seconds) {
    // The mask must first be gone while the place is current; otherwise the tail of the fade that
    // led here would pass for the one that leaves.
    game.player.playUntil([from] { return Player::place().starts_with(from) && !Rig::showing("maskContainer"); });
    game.player.playUntilShowing("maskContainer");
    // Counted from the moment the mask appears, so small values stay in the first half of the fade
    // and larger ones reach the second.
    game.rig.run(seconds);
}

// Feeds reward carrots until a single one is left. The list is asked for afresh on each turn, and
// the loop ends only because feeding takes a carrot out of it; with one carrot to begin with,
// nothing is fed.
void leaveOneCarrot(FrontDoor& game) {
    game.reachRewards();
    game.tap("moneyView");
    while (game.rewardCarrots().size() > 1) game.feed(*game.rewardCarrots().front());
    // Keeps the last feeding well apart from whatever the caller does with the remaining carrot.
    game.rig.run(4);
}

// Each entry starts from a new game. Those with homeShows set to false run in the Jumping suite
// alone.
const Moment kMoments[]{
    {"TitleDarkening", [](FrontDoor& g) { intoFade(g, "StartScene", 0.5); }},
    {"HallBrightening", [](FrontDoor& g) { intoFade(g, "StartScene", 1.5); }},
    {"Welcome", [](FrontDoor& g) { untilTraced(g, "sd_rabbit_welcome"); }},
    {"BubbleOpening", [](FrontDoor& g) { g.player.playUntilShowing("FoodHintClip"); }},
    {.name = "Menu", .reach = [](FrontDoor& g) { g.openMenu(); }, .homeShows = false},
    {.name = "AngryLeave",
     .reach =
         [](FrontDoor& g) {
             g.openMenu();
             g.tap("btnExit");
             g.tap("btnYes");
             // These 1.6 s are all that separates this moment from DialogAnswered, which leaves
             // straight after the same taps.
             g.rig.run(1.6);
         },
     .homeShows = false},
    {.name = "DialogAnswered",
     .reach =
         [](FrontDoor& g) {
             g.openMenu();
             g.tap("btnExit");
             g.tap("btnYes");
         },
     .homeShows = false},
    {.name = "HallDarkening", .reach = [](FrontDoor& g) { intoFade(g, "Hall", 0.5); }, .homeShows = false},
    {.name = "PickingBrightening", .reach = [](FrontDoor& g) { intoFade(g, "Hall", 1.3); }, .homeShows = false},
    {.name = "AllPicked",
     .reach =
         [](FrontDoor& g) {
             untilTraced(g, "sd_rabbit_shicai_found");
             // The trace only marks the start of the line, so this second wait moves the jump to
             // just after the voice has ended.
             g.rig.runUntil([&] { return !g.rig.sounds.isPlaying("sd_rabbit_shicai_found_en"); });
         },
     .homeShows = false},
    {.name = "PickingDarkening", .reach = [](FrontDoor& g) { intoFade(g, "XuanShiCai", 0.5); }, .homeShows = false},
    {.name = "Cooking", .reach = [](FrontDoor& g) { untilTraced(g, "fx_cut"); }, .homeShows = false},
    {.name = "ServingBrightening", .reach = [](FrontDoor& g) { intoFade(g, "MPDFStep4", 1.3); }, .homeShows = false},
    {"CustomerEating", [](FrontDoor& g) { untilTraced(g, "FX_EAT"); }},
    {"RabbitEatingTheLastCarrot",
     [](FrontDoor& g) {
         leaveOneCarrot(g);
         // The carrot has been given away by the time of the jump, so the expected pile stays at
         // 0.
         g.feed(*g.rewardCarrots().front());
     }},
    {.name = "LastCarrotGliding",
     .reach =
         [](FrontDoor& g) {
             leaveOneCarrot(g);
             // Let go but not fed, the carrot must count as owned even when the jump cuts its
             // glide short, hence the 1 below.
             g.drop(*g.rewardCarrots().front());
         },
     .carrotsOwned = 1},
    {"CarrotHeld",
     [](FrontDoor& g) {
         leaveOneCarrot(g);
         // Finger 4 stays down through the jump. The tests tap the corner button first and lift
         // this finger afterwards.
         g.rig.press(g.spotOn(*g.rewardCarrots().front()), 4);
     }},
};

/// On a 4:3 screen, where the book's button never hides.
struct Leaving : testing::TestWithParam<Moment> {
    // The member game is fully built before this body runs, although it is declared below.
    Leaving() { GetParam().reach(game); }
    // The book dish is both queued second and already collected. The book can therefore offer it,
    // and a test can see that cooking it out of turn removes it from the queue.
    FrontDoor game{{.width = 1024, .height = 768, .orders = {kFirstDish, kBookDish, 9}, .collected = {kBookDish}}};
};

// Two empty suites over one fixture, because each is instantiated with its own list of moments.
struct Jumping : Leaving {};
struct GoingHome : Leaving {};

TEST_P(Jumping, CooksServesAndRewardsTheChosenDish) {
    const int calledBefore = game.customersCalled();
    game.rig.tap(game.node("btnCollection"));
    // At late moments another dish may have joined the recipes, so the page depends on the list: a
    // first entry of 6 means the left page, anything else the right one.
    game.rig.tap(game.node(GameData::gotRecipes.front() == kBookDish ? "leftView" : "rightView"));
    // Lifts the finger that CarrotHeld left down, now that its scene is being left. At the other
    // moments finger 4 was not pressed by the table, and the release must do no harm.
    game.rig.release({500, 400}, 4);
    game.rig.run(6);
    ASSERT_EQ(Player::place(), "XuanShiCai");
    // Counting siblings catches an old scene that is still attached beside the new one, even if it
    // is hidden.
    EXPECT_EQ(game.node("XuanShiCai").parent()->numChildren(), 1);
    EXPECT_EQ(game.node("GameApp").parent()->numChildren(), 1);
    EXPECT_FALSE(Rig::showing("AbortConfirm"));
    EXPECT_THAT(game.rig.sounds.loops(), IsEmpty());
    EXPECT_EQ(game.pile()["count"], GetParam().carrotsOwned);

    game.player.playUntilShowing("TaskYouMenDaXia");
    game.player.playUntilShowing("Hall");
    EXPECT_FALSE(Rig::showing("MenuView") || Rig::showing("FoodHintClip") || Rig::showing("RewardCarrot"));
    EXPECT_TRUE(dynamic_cast<Clip&>(game.node("HallLantern")).isPlaying());
    game.reachRewards();
    // Dish n is on frame n + 1 of this clip, so dish 6 gives frame 7.
    EXPECT_EQ(game.node("Hall").clip("books").currentFrame(), kBookDish + 1);
    // An unchanged count after cooking, serving and rewards shows that the jump itself did not
    // call another customer.
    EXPECT_EQ(game.customersCalled(), calledBefore);

    game.player.playUntil([&] { return game.customersCalled() > calledBefore; });
    EXPECT_NE(GameData::foodIdx, kBookDish) << "the chosen dish has left the order queue";
}

TEST_P(GoingHome, LeavesAQuietTitleAndAGameThatStartsAgain) {
    const int calledBefore = game.customersCalled();
    game.rig.tap(game.node("btnHome"));
    game.rig.release({500, 400}, 4);
    // A copy taken after the tap, so sounds that the tap itself starts are allowed, while anything
    // begun in the next 10 s shows up as a difference.
    const std::vector<std::string> heard = game.rig.sounds.started;
    game.rig.run(10);
    EXPECT_EQ(game.node("StartScene").parent()->numChildren(), 1);
    EXPECT_EQ(game.rig.sounds.started, heard);
    EXPECT_TRUE(game.rig.sounds.isPlaying("sd_bg_start"));
    EXPECT_THAT(game.rig.sounds.loops(), IsEmpty());
    EXPECT_EQ(game.pile()["count"], GetParam().carrotsOwned);

    game.openMenu();
    EXPECT_EQ(game.customersCalled(), calledBefore + 1);
    // One welcome over the whole run: a moment past the welcome must not bring a second, and an
    // earlier one gets its first now.
    EXPECT_EQ(game.rig.sounds.count("sd_rabbit_welcome_en"), 1);
}

// The member pointer serves as the predicate, so moments without a reachable home button drop out.
std::vector<Moment> momentsWithHomeButton() {
    std::vector<Moment> moments;
    std::ranges::copy_if(kMoments, std::back_inserter(moments), &Moment::homeShows);
    return moments;
}

INSTANTIATE_TEST_SUITE_P(At, Jumping, testing::ValuesIn(kMoments), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(At, GoingHome, testing::ValuesIn(momentsWithHomeButton()), testing::PrintToStringParamName());

TEST(GameApp, TheCornerButtonsGoDarkWithTheScreenAtEachSceneChange) {
    FrontDoor game{{.width = 1024, .height = 768, .orders = {kFirstDish}}};
    for (const char* from : {"StartScene", "Hall", "XuanShiCai"}) {
        // Zero seconds, so that sampling starts with the first frame of the fade.
        intoFade(game, from, 0);
        const Point book = game.node("btnCollection").globalBounds().center();
        // The brightest possible sum of the three channels, 765, from which the samples can only
        // go down.
        int darkest = 3 * 255;
        while (Rig::showing("maskContainer")) {
            const std::uint32_t pixel = Rig::screenshot().at(book.x, book.y);
            darkest = std::min(darkest, int(pixel >> 16 & 0xFF) + int(pixel >> 8 & 0xFF) + int(pixel & 0xFF));
            game.rig.run(0.1);
        }
        // Samples are 0.1 s apart and may miss the blackest frame, so a sum below 24, an average
        // under 8 for each channel, is dark enough.
        EXPECT_LT(darkest, 24) << from;
    }
}

TEST(GameApp, AStirringGameLeftHalfWayForTheBookGivesTheMusicItsLevelBack) {
    FrontDoor game{{.width = 1024, .height = 768, .orders = {1}, .collected = {kBookDish}}};
    // A track with no volume reads as 0, so the last check also fails if the music has gone
    // altogether.
    const auto music = [&] { return game.rig.sounds.volumeOf("sd_bg_game").value_or(0); };
    // No stirring game has ended yet in this run.
    const double outside = 0.2;
    game.player.playUntilStep("GBJDStep2", STEP_JIAO_BAN);
    game.rig.run(2);
    ASSERT_LT(music(), outside) << "the chopsticks have started the game";

    game.rig.tap(game.node("btnCollection"));
    // Always the left page here, since the book dish is the only one collected and the ordered
    // dish is still being cooked.
    game.rig.tap(game.node("leftView"));
    game.rig.run(3);
    ASSERT_EQ(Player::place(), "XuanShiCai");
    EXPECT_DOUBLE_EQ(music(), outside);
}

TEST(MainApplication, StillServesACustomerAfterFiveFingersHaveMashedTheHall) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        FrontDoor game({.width = 1024, .height = 768, .seed = seed});
        // Odd seeds start the mashing at the rewards, even ones at the menu.
        seed % 2 ? game.reachRewards() : game.openMenu();
        // Seeded, so a failing run can be repeated touch for touch.
        Random random(seed);
        for (int i = 0; i < 1500; ++i) {
            const int finger = random.between(0, 4);
            const Point at{random.next() * 1024, random.next() * 768};
            // Of all rounds, 40% tap and the rest split evenly between press and release. Presses
            // and releases need not pair up, and the move below may use a different finger.
            if (random.chance(0.4)) game.rig.tap(at, finger);
            else random.chance(0.5) ? game.rig.press(at, finger) : game.rig.release(at, finger);
            game.rig.move(at, random.between(0, 4));
            game.rig.frame();
        }
        // Fingers still down from the mashing would otherwise reach into the visit that follows.
        for (int finger = 0; finger < 5; ++finger) game.rig.release({}, finger);
        game.player.playVisit();
    }
}

TEST(MainApplication, GoesQuietAndHoldsItsHintsWhileAway) {
    FrontDoor game;
    game.player.playUntilShowing("FoodHintClip");
    stage().setActive(false);
    game.rig.run(5);
    // The optional is compared with 0, so the track must still have a volume and be silent; an
    // empty result would fail.
    EXPECT_EQ(game.rig.sounds.volumeOf("sd_bg_start"), 0);
    EXPECT_FALSE(Rig::showing("TPL_CLICK_HINT"));

    stage().setActive(true);
    // The hint that stayed away for 5 s while inactive has to appear within 1.1 s of coming back.
    game.rig.run(1.1);
    EXPECT_GT(game.rig.sounds.volumeOf("sd_bg_start"), 0);
    EXPECT_TRUE(Rig::showing("TPL_CLICK_HINT"));
}

TEST(MainApplication, RefitsTheSceneAndTheBackdropsToANewScreen) {
    FrontDoor game;
    game.openMenu();
    stage().resize(1260, 540);
    // The centre of the scene must land on the centre of the new screen, 1260 / 2 and 540 / 2.
    EXPECT_EQ(game.node("Hall").localToGlobal({960, 540}), (Point{630, 270}));
    // Fitted by height, a 1920 by 1080 scene takes 960 of the 1260 units and leaves 150 at each
    // side. This point lies in that strip, where only a backdrop wider than the scene can catch
    // it.
    const Point margin{2, 400};
    EXPECT_TRUE(game.node("MenuView").contains(stage().targetAt(margin)));
    game.tap("btnExit");
    EXPECT_TRUE(game.node("AbortConfirm").contains(stage().targetAt(margin)));
}

} // namespace
} // namespace wok::test
