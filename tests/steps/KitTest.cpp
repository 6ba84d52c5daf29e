#include "effect/ParticleSystem.h"
#include "steps/kit/StepNames.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace wok::test {
namespace {

/// The kit's sub-steps, met in mapo tofu's wok.
struct KitTest : testing::Test {
    KitTest() {
        rig.launch();
        player.playUntilShowing("MPDFStep2");
        rig.runUntil([&] { return rig.sounds.isPlaying("FX_FIRE"); });
    }
    Node& part(std::string_view path) const { return Player::step()->child(path); }
    void hold(Point at, double seconds, int finger = 0) {
        rig.move(at, finger);
        rig.run(seconds);
    }

    static constexpr Point kOverWok{700, 500};
    Rig rig{{.orders = {2}}};
    Player player{rig};
};

TEST_F(KitTest, APourAddsUpOverHoldsAndOnlyInsideItsZone) {
    const Point tray = part("tools").position();
    rig.press(tray);
    hold({1209, 500}, 1);
    hold(kOverWok, 1, 1);
    EXPECT_EQ(part("productView.oil").alpha, 0) << "on the zone's edge, and under another finger";

    hold(kOverWok, 0.75);
    EXPECT_NEAR(part("productView.oil").alpha, 0.5, 0.02) << "the tick is doubled";
    rig.release(kOverWok);
    rig.tap(tray);
    EXPECT_EQ(rig.sounds.count("SD_YOU_en"), 1) << "a tool on its way back cannot be grabbed";
    EXPECT_TRUE(rig.sounds.isPlaying("FX_DAO_OIL"));
    rig.run(0.3);
    EXPECT_FALSE(rig.sounds.isPlaying("FX_DAO_OIL"));

    rig.press(tray);
    hold(kOverWok, 0.8);
    EXPECT_EQ(part("productView.oil").alpha, 1);
    EXPECT_FALSE(rig.sounds.isPlaying("FX_DAO_OIL"));
    hold(tray, 10);
    EXPECT_FALSE(Rig::shows(part("youShao"))) << "the finger that is still down moves nothing";
    EXPECT_EQ(rig.sounds.count("SD_KAI_SHI_CHAO_CAI_en"), 1);
}

/// Where the falling stream of the latest pour ends, in stage coordinates: the lowest of the drops that fall in line
/// under the newest one, which has just left the spout. Those that left it where it was before fall elsewhere.
std::optional<Point> streamEnd(const Node& stepView) {
    const auto& children = stepView.children();
    const auto pour = std::ranges::find_if(children.rbegin(), children.rend(), [](const Ref<Node>& child) {
        return dynamic_cast<const ParticleSystem*>(child.get()) != nullptr;
    });
    if (pour == children.rend()) return std::nullopt;
    std::vector<Point> drops;
    for (const Ref<Node>& drop : (*pour)->children()) {
        if (drop->visible) drops.push_back((*pour)->localToGlobal(drop->position()));
    }
    if (drops.empty()) return std::nullopt;
    const double spout = std::ranges::min(drops, {}, &Point::y).x;
    std::optional<Point> lowest;
    for (const Point drop : drops) {
        if (std::abs(drop.x - spout) < 20 && (!lowest || drop.y > lowest->y)) lowest = drop;
    }
    return lowest;
}

TEST(PourTest, APuddleGrowsWholeFromWhereItsStreamLandsToItsPlace) {
    Rig rig({.orders = {1}});
    rig.launch();
    Player player(rig);
    player.playUntilShowing("GBJDStep2");
    Clip& view = *Player::step();
    const Point home = view.child("productView.cu").position();
    struct Seen {
        double scale;
        double alpha;
        Rect bounds;
        Point stream;
    };
    std::vector<Seen> seen;
    rig.afterFrame = [&] {
        const Node& vinegar = view.child("productView.cu");
        const std::optional<Point> stream = streamEnd(view);
        const bool showsInPart = vinegar.alpha > 0 && vinegar.scaleX > 0 && (vinegar.alpha < 1 || vinegar.scaleX < 1);
        if (showsInPart && stream) {
            seen.push_back({vinegar.scaleX, vinegar.alpha, vinegar.globalBounds(), *stream});
        }
    };
    player.playUntilStep("GBJDStep2", STEP_JIANG_YOU);
    rig.afterFrame = {};

    ASSERT_GT(seen.size(), 20) << "from the landing of the stream to the end of the pour";
    for (const Seen& frame : seen) {
        SCOPED_TRACE(testing::Message() << "at a scale of " << frame.scale);
        EXPECT_EQ(frame.alpha, 1) << "no puddle fades in at its full size";
        // Its drawn box, and a little for the splash at the stream's foot.
        EXPECT_TRUE(frame.bounds.grown(30).contains(frame.stream)) << "the stream lands in it";
    }
    EXPECT_LT(seen.front().scale, 0.1) << "it starts small";
    const Node& vinegar = view.child("productView.cu");
    EXPECT_EQ(vinegar.scaleX, 1);
    EXPECT_EQ(vinegar.position(), home);
}

TEST_F(KitTest, TheSpatulaCountsOnlyWhileItMovesAndTheAngleReachesTheSeasoning) {
    player.playUntilStep("MPDFStep2", STEP_JIAO_BAN1);
    EXPECT_TRUE(part("shao").visible) << "the spatula comes in as its row begins";
    rig.run(1);
    const Point centre = part("productView").position();
    rig.press(centre + Point{-200, 35});
    hold(centre + Point{-200, -35}, 3);
    EXPECT_NEAR(part("productView").rotation, 20, 0.5) << "across the left side, the short way round";
    rig.release(centre);
    // Of the 3 s held, 400 ms of tick time counted: the rest of the stir takes 2600 ms more, 1.3 s of steady strokes.
    const Node& fried = part("productView.complete1");
    EXPECT_TRUE(fried.mask()) << "it has begun to spread";
    int frames = 0;
    rig.press(centre + Point{-200, 0});
    while (fried.mask() && frames < 200) {
        rig.move(centre + Point::polar(200, std::numbers::pi + 0.05 * ++frames));
        rig.frame();
    }
    EXPECT_NEAR(frames * 2 * Runtime::kFrameMs, 2600, 70);
    EXPECT_EQ(fried.alpha, 1);
    rig.release(centre);

    player.playUntil([&] { return rig.countTraced("麻婆豆腐step2结束") > 0; });
    const double angle = part("productView").rotation;
    player.playUntilShowing("MPDFStep3");
    EXPECT_NE(angle, 0);
    EXPECT_DOUBLE_EQ(part("productView").rotation, angle);
}

TEST_F(KitTest, TheTrayComesBackWholeRatherThanFadingInAtTheScreensEdge) {
    double lastX = part("tools").x;
    int framesComingIn = 0;
    double faintest = 1;
    rig.afterFrame = [&] {
        const Clip* step = Player::step();
        if (!step || step->symbol() != "MPDFStep2") return;
        const Node& tray = step->child("tools");
        const bool comingIn = std::exchange(lastX, tray.x) > tray.x;
        if (!comingIn || !Rig::shows(tray) || !tray.globalBounds().intersects(stage().area())) return;
        ++framesComingIn;
        faintest = std::min(faintest, tray.alpha);
    };
    player.playUntilShowing("MPDFStep3");
    rig.afterFrame = {};
    EXPECT_GT(framesComingIn, 10);
    EXPECT_EQ(faintest, 1);
}

TEST_F(KitTest, TheTraceNamesEachRowOfTheRecipeAsItBegins) {
    player.playUntilShowing("MPDFStep3");
    std::vector<std::string> rows;
    const std::string stepLine = "[MPDFStep2]  ";
    for (const std::string& line : rig.traced) {
        if (line.starts_with(stepLine + "STEP_")) rows.push_back(line.substr(stepLine.size()));
    }
    EXPECT_THAT(rows,
                testing::ElementsAre(STEP_OIL, STEP_HEAT_OIL, STEP_ROU, STEP_DOU_BAN_JIANG, STEP_JIAO_BAN1, STEP_WATER,
                                     STEP_HUA_JIAO, STEP_LA_JIAO, STEP_JIAO_BAN2, STEP_DOU_FU, STEP_JIAO_BAN3));
}

} // namespace
} // namespace wok::test
