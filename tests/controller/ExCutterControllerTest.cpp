/*
 * Swipes over a red polygon and checks which swipes cut, how the halves part and what the
 * controller reports. Board registers the shape and collects the events, and its swipe takes
 * offsets from the shape's centre and turns them into stage points, so the tests can think in the
 * outline's own units. A cut leaves two nodes in the layer where there was one, which makes the
 * child count the simplest measure of success.
 */
#include "controller/ExCutterController.h"
#include "support/Rig.h"

#include <gmock/gmock.h>

namespace wok::test {
namespace {

using testing::ElementsAre;

constexpr Rgb kRed = 0xFF0000;
constexpr Point kCentre{900, 500};
const std::vector<Point> kSquare{{-100, -100}, {100, -100}, {100, 100}, {-100, 100}};
const std::vector<Point> kTriangle{{-100, -100}, {100, -100}, {-100, 100}};
// The top edge dips to the centre, so a level line at y = -50 meets the outline four times, at x =
// -100, -50, 50 and 100.
const std::vector<Point> kNotched{{-100, -100}, {0, 0}, {100, -100}, {100, 100}, {-100, 100}};

/// A red shape on a screen that is not the design's size, so that stage points and the item's own differ.
struct Board : Owner {
    explicit Board(const std::vector<Point>& outline) {
        Node& item = layer.add(art::polygon(outline, {kRed}));
        item.setPosition(kCentre);
        // The cutter gets the outline as lines besides the node, in the same coordinates the
        // polygon was drawn in.
        cutter.addItem(CutItem(refOf(item), LineVo::createVector(outline)));
        cutter.on("Cutter", *this, [this](const CutterEvent& e) { reports.push_back(*e._data); });
    }
    void swipe(Point from, Point to) { cutter.doCut(Rig::toStage(kCentre + from), Rig::toStage(kCentre + to)); }

    Rig rig{{.width = 960, .height = 600}};
    Node& layer = rig.startServices();
    ExCutterController cutter;
    std::vector<CutterEventData> reports;
};

TEST(ExCutterControllerTest, WhichSwipesCut) {
    // The rows sit close to the limits. A swipe of 49 is too short, while {40, 35}, about 53 long,
    // cuts from wholly inside. Cutting at x = -94 leaves a first half 6 wide and works; at -96 it
    // would be 4 wide and is refused, as is a second half of 100 - 91 = 9.
    const struct {
        const char* what;
        const std::vector<Point>& outline;
        Point from, to;
        bool cuts;
    } cases[]{
        {"right across", kSquare, {-150, 10}, {150, 30}, true},
        {"short, and wholly inside", kSquare, {0, 0}, {40, 35}, true},
        {"from inside, straight down", kSquare, {20, 0}, {20.5, 300}, true},
        {"upward, ending inside", kSquare, {20, 300}, {20, 0}, true},
        {"under 50 long", kSquare, {0, 0}, {0, 49}, false},
        {"towards it, stopping short", kSquare, {0, -300}, {0, -110}, false},
        {"through a corner of the square", kSquare, {0, 150}, {150, 0}, true},
        {"through the triangle's empty corner", kTriangle, {0, 150}, {150, 0}, false},
        {"four crossings", kNotched, {-150, -50}, {150, -50}, false},
        {"through a vertex", kNotched, {0, -150}, {0, 150}, false},
        {"a first half 6 wide", kSquare, {-94, -150}, {-94, 150}, true},
        {"a first half 4 wide", kSquare, {-96, -150}, {-96, 150}, false},
        {"a second half 9 wide", kSquare, {91, -150}, {91, 150}, false},
    };
    for (const auto& c : cases) {
        Board board(c.outline);
        board.swipe(c.from, c.to);
        EXPECT_EQ(board.layer.numChildren(), c.cuts ? 2 : 1) << c.what;
        // A successful swipe on one piece sends two events, the cutterPoint and the closing
        // validCut; a refused one sends none.
        EXPECT_EQ(board.reports.size(), c.cuts ? 2U : 0U) << c.what;
        EXPECT_EQ(board.rig.sounds.count("fx_cut"), c.cuts ? 1 : 0) << c.what;
    }
}

TEST(ExCutterControllerTest, HalvesPartSquareToTheCutAtAnySlope) {
    // The last one is so steep that it meets the outline within one unit of its start's x.
    for (const Point half : {Point{0, 150}, Point{150, 0}, Point{150, 90}, Point{-60, 150}, Point{1, 150}}) {
        Board board(kSquare);
        // Runs through the centre, so the cut always divides the square into equal halves.
        board.swipe(half * -1, half);
        ASSERT_EQ(board.layer.numChildren(), 2);
        for (const Ref<Node>& piece : board.layer.children()) {
            const Point moved = piece->position() - kCentre;
            const Point side = piece->bounds().center();
            EXPECT_NEAR(moved.length(), 10, 1e-6);
            // A zero dot product means the move is at right angles to the swipe, and the positive
            // one below means it goes towards the piece's own side. For a vertical cut the right
            // half moves by {10, 0} and its centre lies at x = 50, which gives 500.
            EXPECT_NEAR(moved.x * half.x + moved.y * half.y, 0, 1e-6);
            EXPECT_GT(moved.x * side.x + moved.y * side.y, 0);
        }
    }
}

TEST(ExCutterControllerTest, OneSwipeSplitsEveryPieceItCrossesAndCountsOnce) {
    Board board(kSquare);
    board.swipe({0, -150}, {0, 150});
    // The reported points are where the cut meets the outline, at 100 from the centre, not the
    // ends of the swipe at 150.
    EXPECT_LT(distance(board.reports[0].pt1, Rig::toStage(kCentre + Point{0, -100})), 1e-6);
    EXPECT_LT(distance(board.reports[0].pt2, Rig::toStage(kCentre + Point{0, 100})), 1e-6);
    board.reports.clear();
    // Crosses both halves, so each gives its own cutterPoint, but validCut and the sound come once
    // for the swipe.
    board.swipe({-150, 0}, {150, 0});

    const auto action = [](const char* name) { return testing::Field(&CutterEventData::action, name); };
    EXPECT_THAT(board.reports, ElementsAre(action("cutterPoint"), action("cutterPoint"), action("validCut")));
    EXPECT_EQ(board.rig.sounds.count("fx_cut"), 2);

    const Pixels screen = Rig::screenshot();
    const auto isRed = [&screen](Point offset) {
        const Point p = Rig::toStage(kCentre + offset);
        // The mask drops the alpha byte, leaving only the colour to compare.
        return (screen.at(static_cast<int>(p.x), static_cast<int>(p.y)) & kWhite) == kRed;
    };
    // Each quarter has moved 10 sideways and 10 up or down, so it spans 10 to 110 on both axes.
    // The point at 101 lies outside the original square and must be red, while those 5 from an
    // axis fall in the gap.
    for (const Point quarter : {Point{1, 1}, Point{-1, 1}, Point{1, -1}, Point{-1, -1}}) {
        EXPECT_TRUE(isRed(quarter * 101));
        EXPECT_FALSE(isRed({quarter.x * 50, quarter.y * 5}));
        EXPECT_FALSE(isRed({quarter.x * 5, quarter.y * 50}));
    }
}

} // namespace
} // namespace wok::test
