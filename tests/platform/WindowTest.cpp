/*
 * Draws small scenes through an offscreen Window and checks the pixels read back against exact
 * colours or against the CPU painter's screenshot of the same stage. A test changes nodes or lets
 * rig.frame() pass time, then calls window.draw(), which returns the painted area, zero when
 * nothing needed painting. The motion tests follow the left edge of a coloured shape from frame to
 * frame. The tests of pictures from outside hold a worker inside paint() and watch what the window
 * does meanwhile. The last tests run two GpuPainters over one renderer and compare their results
 * pixel by pixel.
 */
#include "platform/window/Window.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/outside/Painters.h"
#include "platform/outside/Picture.h"
#include "platform/window/GpuPainter.h"
#include "support/Painters.h"
#include "support/Player.h"

#include <gtest/gtest.h>

#include <future>

namespace wok::test {
namespace {

/// The share of pixels in which a colour channel clearly differs.
double difference(const Pixels& a, const Pixels& b) {
    // A pixel counts once, when its largest gap in red, green or blue is above 48 of 255, so small
    // differences in rounding and smoothing pass. Alpha is not compared. The loop runs over the
    // pixels of the first picture, so the second must have at least as many.
    int differing = 0;
    for (std::size_t i = 0; i < a.data.size(); ++i) {
        const auto gap = [&](int shift) {
            return std::abs(int((a.data[i] >> shift) & 0xFF) - int((b.data[i] >> shift) & 0xFF));
        };
        differing += std::max({gap(0), gap(8), gap(16)}) > 48;
    }
    return 1.0 * differing / static_cast<double>(a.data.size());
}

/// Where a colour first shows on a row.
int leftEdge(const Pixels& shown, int y, Rgb color) {
    // The match is exact and opaque, so a softened edge pixel is passed over and the edge is found
    // at the first pixel of full colour. The last column is also the answer when the colour is
    // nowhere on the row.
    int x = 0;
    while (x < shown.width - 1 && shown.at(x, y) != (0xFF000000 | color)) ++x;
    return x;
}

TEST(WindowTest, TheGlPainterAgreesWithTheCpuPainterAndRestsWhileNothingChanges) {
    Window window({.size = {400, 300}, .offscreen = true});
    Rig rig({.width = 400, .height = 300});
    const auto library = ClipLibrary::fromFiles({{"scene.clip", R"(
clip Scene
  box rect=0,0,400,300 color=#FFF4DC
  box name=tile rect=-60,-40,120,80 color=#E2483D round=20 at=90,70 rot=20 alpha=0.6
  box rect=0,0,200,140 color=#3B7BC8 at=200,0 mask=hole
  box name=hole rect=-50,-50,100,100 color=#000000 round=50 at=300,70
  group name=list at=20,160
    box rect=0,0,300,300 color=#FFFFFF round=30 tint=#6CC24A
  text "Wok 锅" size=50 at=290,220 blur=2
)"}});
    const Ref<Clip> scene = library->makeClip("Scene");
    // The list's box alone would reach from y 160 down to 460. Cut to a height of 100 it ends far
    // above that, which is why the background is expected at (100, 270).
    scene->child("list").scrollRect = Rect{10, 10, 140, 100};
    stage().addChild(scene);

    ASSERT_TRUE(window.draw());
    const Pixels drawn = window.readPixels({400, 300});
    // The blue box spans x 200 to 400 and y 0 to 140, but shows only through the disc of radius 50
    // around (300, 70). The middle is therefore blue, while (210, 10), about 108 away from it,
    // shows the background.
    EXPECT_EQ(drawn.at(300, 70), 0xFF3B7BC8);
    EXPECT_EQ(drawn.at(210, 10), 0xFFFFF4DC);
    EXPECT_EQ(drawn.at(100, 270), 0xFFFFF4DC);
    EXPECT_LT(difference(drawn, Rig::screenshot()), 0.005);

    // Nothing changed since the last draw, so nothing may be painted. The move by one below then
    // has to wake the painter again.
    EXPECT_FALSE(window.draw());
    scene->child("tile").x += 1;
    EXPECT_TRUE(window.draw());
}

TEST(WindowTest, PaintsWholeWhenToldToAndSaysSoOnce) {
    for (const bool whole : {false, true}) {
        Window window({.size = {200, 100}, .offscreen = true, .paintWhole = whole});
        Rig rig({.width = 200, .height = 100});
        stage().add(art::rectangle(stage().area(), {0x0000FF}));
        Node& tile = stage().add(art::rectangle({0, 0, 10, 10}, {0xFF0000}));
        // The first draw has no earlier picture to build on, so it covers all 20000 pixels in both
        // modes.
        ASSERT_EQ(window.draw(), 200 * 100);
        tile.x = 50;
        // The tile's old and new places are 100 pixels each, so a painter that keeps its picture
        // stays far below 20000. Only the one told to paint whole may reach it.
        EXPECT_EQ(window.draw() == 200 * 100, whole);
        EXPECT_EQ(window.readPixels({200, 100}).at(55, 5), 0xFFFF0000);
        // Two draws have run by now, so a count of one also shows that the message is not repeated
        // with each draw.
        EXPECT_EQ(rig.countTraced(whole ? "frames are painted whole" : "onto a kept screen"), 1);
    }
}

TEST(WindowTest, LivingMotionIsPaintedAtTheRateItNeedsAndAllElseAtOnce) {
    // However often frames are drawn.
    for (const int framesPerDraw : {1, 2}) {
        Window window({.size = {400, 300}, .offscreen = true});
        Rig rig({.width = 400, .height = 300});
        const auto library = ClipLibrary::fromFiles({{"scene.clip", R"(
clip Scene
  box rect=0,0,400,300 color=#FFF4DC
  put Pet name=pet at=100,100
  put Bird at=100,200
  box name=ball rect=0,0,40,40 color=#E2483D at=300,200

clip Pet frames=60 alive=20
  box rect=-30,-30,60,60 color=#3B7BC8
    key 30 x=60 ease=linear
    key 60 x=0 ease=linear
  box name=eye rect=-5,-5,10,10 color=#FFFFFF at=0,-20

clip Bird frames=60 alive=30
  box rect=-20,-20,40,40 color=#6CC24A
    key 30 x=60 ease=linear
    key 60 x=0 ease=linear
)"}});
        const Ref<Clip> scene = library->makeClip("Scene");
        stage().addChild(scene);
        ASSERT_TRUE(window.draw());

        // Where the left edge of each living thing shows on its row.
        const auto edges = [&] {
            // Row 100 runs through the middle of the pet, below its eye, and row 200 through the
            // middle of the bird. Both move 2 pixels a frame and go one way throughout the 24
            // frames, so every step shows as a changed edge.
            const Pixels shown = window.readPixels({400, 300});
            return std::pair{leftEdge(shown, 100, 0x3B7BC8), leftEdge(shown, 200, 0x6CC24A)};
        };
        int painted = 0;
        std::pair<int, int> moves;
        // These 24 frames hold 8 steps of the pet, one in 3 frames, and 12 of the bird, one in 2.
        // Had the pet stepped on frames of its own, more than 12 draws would have painted.
        for (int draw = 0; draw < 24 / framesPerDraw; ++draw) {
            const auto before = edges();
            for (int frame = 0; frame < framesPerDraw; ++frame) rig.frame();
            painted += window.draw() > 0;
            const auto after = edges();
            moves.first += after.first != before.first;
            moves.second += after.second != before.second;
        }
        // The pet steps 20 times a second and the bird 30, and the pet takes its steps on frames that the bird needs.
        EXPECT_EQ(moves, (std::pair{8, 12})) << framesPerDraw;
        EXPECT_EQ(painted, 12) << framesPerDraw;
        // Moving the pet itself, what code steers under it, or anything else, is painted at once and shows where it
        // now stands.
        rig.frame();
        scene->child("pet").child("eye").steered = true;
        for (const auto& [moved, color] : {std::pair{&scene->child("pet").child("eye"), 0xFFFFFFFF},
                                           {&scene->child("pet"), 0xFF3B7BC8},
                                           {&scene->child("ball"), 0xFFE2483D}}) {
            // No frame passes between the move and the draw, so the change must show without
            // waiting for the next step of the pet's rate.
            moved->y += 3;
            EXPECT_TRUE(window.draw()) << moved->name;
            const Rect box = moved->globalBounds();
            const Pixels shown = window.readPixels({400, 300});
            const int x = static_cast<int>(box.x + box.width / 2);
            // After a move down by 3, the row 2 above the new top was still inside the shape at
            // its old place. Finding another colour there shows that the old place was painted
            // over, while the row 1 below the top shows that the shape is still there.
            EXPECT_EQ(shown.at(x, static_cast<int>(box.y) + 1), color) << moved->name;
            EXPECT_NE(shown.at(x, static_cast<int>(box.y) - 2), color) << moved->name;
        }
    }
}

TEST(WindowTest, SlowLivingMotionStepsAboutAPixelAtATime) {
    Window window({.size = {400, 100}, .offscreen = true});
    Rig rig({.width = 400, .height = 100});
    // A quarter of a pixel a frame, where its rate would allow half a pixel a step.
    const auto library = ClipLibrary::fromFiles({{"scene.clip", R"(
clip Scene
  box rect=0,0,400,100 color=#FFF4DC
  put Slug at=100,50

clip Slug frames=240 alive=30
  box rect=-20,-20,40,40 color=#6CC24A
    key 120 x=30 ease=linear
    key 240 x=0 ease=linear
)"}});
    stage().addChild(library->makeClip("Scene"));
    ASSERT_TRUE(window.draw());
    // Row 50 runs through the middle of the slug.
    const auto edge = [&] { return leftEdge(window.readPixels({400, 100}), 50, 0x6CC24A); };
    int painted = 0;
    int longest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const int before = edge();
        rig.frame();
        painted += window.draw() > 0;
        longest = std::max(longest, std::abs(edge() - before));
    }
    // In 60 frames at a quarter of a pixel each, the slug moves 15 pixels, so steps of one pixel
    // make 15 paints. Stepping at its full rate of 30 would make 30.
    EXPECT_EQ(painted, 15);
    EXPECT_LE(longest, 1);
}

TEST(WindowTest, ALivingThingRepaintsOnlyThePartsThatMovedAndKeepsItsRateWhilePartsComeAndGoBesideIt) {
    Window window({.size = {400, 300}, .offscreen = true});
    Rig rig({.width = 400, .height = 300});
    // A quick tail on a body that creeps a pixel in 20 frames, beside a puff that comes and goes every 4 frames.
    const auto library = ClipLibrary::fromFiles({{"scene.clip", R"(
clip Scene
  box rect=0,0,400,300 color=#FFF4DC
  put Pet at=100,100
  put Puff at=340,40

clip Pet frames=60 alive=10
  box rect=-20,-20,40,40 color=#3B7BC8
    key 30 x=60 ease=linear
    key 60 x=0 ease=linear
  box rect=-40,-40,80,80 color=#6CC24A at=0,120
    key 60 x=3 ease=linear

clip Puff frames=8 alive=30
  box rect=-10,-10,20,20 color=#E2483D in=1..4
)"}});
    stage().addChild(library->makeClip("Scene"));
    ASSERT_TRUE(window.draw());
    const auto edges = [&] {
        // Row 100 crosses the tail and row 220 the body, whose middle lies 120 below the pet's own
        // place.
        const Pixels shown = window.readPixels({400, 300});
        return std::pair{leftEdge(shown, 100, 0x3B7BC8), leftEdge(shown, 220, 0x6CC24A)};
    };
    int tailSteps = 0;
    int bodyPaints = 0;
    int longestBodyStep = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const auto before = edges();
        rig.frame();
        // The body alone is 80 by 80, or 6400 pixels. A step of the tail, 12 pixels in 6 frames,
        // touches about 52 by 40, and the puff adds 20 by 20, so only a draw that includes the
        // body reaches this size.
        bodyPaints += window.draw() >= 80 * 80;
        const auto after = edges();
        tailSteps += after.first != before.first;
        longestBodyStep = std::max(longestBodyStep, std::abs(after.second - before.second));
    }
    // At 10 steps a second the tail steps once in 6 frames. The puff, which changes every 4
    // frames, must not add steps to these 10.
    EXPECT_EQ(tailSteps, 10);
    // The body creeps 3 pixels in these 60 frames, which calls for 2 or 3 paints. If it were
    // painted with each step of the tail, there would be 10.
    EXPECT_GE(bodyPaints, 2);
    EXPECT_LE(bodyPaints, 3);
    // About a pixel, as its edge shows in whole pixels.
    EXPECT_LE(longestBodyStep, 2);
}

TEST(WindowTest, ALivingThingStepsAsOneThroughItsMasksAndClips) {
    // A round mask makes a masked group, and one of plain rectangles a clip.
    for (const char* hole : {"box name=hole rect=-200,-40,400,80 color=#000000 round=10",
                             "group name=hole\n    box rect=-200,-40,400,80 color=#000000"}) {
        Window window({.size = {400, 300}, .offscreen = true});
        Rig rig({.width = 400, .height = 300});
        const auto library = ClipLibrary::fromFiles({{"scene.clip", R"(
clip Scene
  box rect=0,0,400,300 color=#FFF4DC
  put Pet at=100,100

clip Pet frames=60 alive=10
  box rect=-30,-30,60,60 color=#3B7BC8 mask=hole
    key 30 x=60 ease=linear
    key 60 x=0 ease=linear
  )" + std::string(hole) + R"(
  put Wing at=0,60

clip Wing frames=60 alive=30
  box rect=-20,-20,40,40 color=#6CC24A
    key 30 x=60 ease=linear
    key 60 x=0 ease=linear
)"}});
        stage().addChild(library->makeClip("Scene"));
        ASSERT_TRUE(window.draw());
        // Both boxes make the same motion, with left edges at 70 + x and 80 + x, so the gap stays
        // 10 if they step together. If the wing kept its own rate of 30 inside the pet's 10, it
        // would run ahead by 4 pixels a step and gaps such as 14 would turn up.
        std::set<int> gaps;
        for (int frame = 0; frame < 24; ++frame) {
            rig.frame();
            window.draw();
            const Pixels shown = window.readPixels({400, 300});
            gaps.insert(leftEdge(shown, 160, 0x6CC24A) - leftEdge(shown, 100, 0x3B7BC8));
        }
        EXPECT_EQ(gaps, std::set{10}) << hole;
    }
}

TEST(WindowTest, AMaskedPictureCostsOnlyWhereItPaintsHoweverFarItsMaskReaches) {
    Window window({.size = {400, 300}, .offscreen = true});
    Rig rig({.width = 400, .height = 300});
    const auto library = ClipLibrary::fromFiles({{"scene.clip", R"(
clip Scene
  box rect=0,0,400,300 color=#FFF4DC
  text "Wok" name=food size=40 at=100,100 blur=6 mask=patch
  box name=patch rect=-150,-150,300,300 color=#000000 round=150 at=120,120
)"}});
    const Ref<Clip> scene = library->makeClip("Scene");
    stage().addChild(scene);
    Node& food = scene->child("food");
    Node& patch = scene->child("patch");
    ASSERT_TRUE(window.draw());
    const Pixels masked = window.readPixels({400, 300});
    // The food's blurred edge lies well inside the patch, so the mask cuts nothing off.
    food.clearMask();
    // It is no longer a mask, so it is hidden to keep its black disc out of the plain picture.
    patch.visible = false;
    ASSERT_TRUE(window.draw());
    const Pixels plain = window.readPixels({400, 300});
    int furthest = 0;
    // This takes the largest gap in any channel of any pixel, which is far stricter than
    // difference(), where gaps of up to 48 go unnoticed.
    for (std::size_t i = 0; i < plain.data.size(); ++i) {
        for (const int shift : {0, 8, 16})
            furthest = std::max(furthest,
                                std::abs(int((masked.data[i] >> shift) & 0xFF) - int((plain.data[i] >> shift) & 0xFF)));
    }
    EXPECT_LE(furthest, 2);

    patch.visible = true;
    food.setMask(patch);
    // Settles the picture with its mask back on, so that the draws below measure the growth of the
    // patch alone.
    window.draw();
    // A growing patch repaints the food, not all that the patch spans.
    for (const double scale : {1.1, 1.2}) {
        patch.scaleX = patch.scaleY = scale;
        const double painted = window.draw();
        // A larger mask must still cause some painting, though it changes nothing that can be
        // seen. The upper limit is a quarter of the square the patch spans: 27225 pixels at scale
        // 1.1, where the whole square has 108900.
        EXPECT_GT(painted, 0);
        EXPECT_LT(painted, 0.25 * 300 * 300 * scale * scale) << scale;
    }
}

TEST(WindowTest, ALargePictureShowsNoSeamsWhereItIsCutUp) {
    Window window({.size = {1000, 800}, .offscreen = true});
    Rig rig({.width = 1000, .height = 800});
    stage().add(art::rectangle(stage().area(), {0x0000FF}));
    Node& disc = stage().add(art::circle(450, {0xFF0000}));
    struct Pose {
        Point at;
        double scale, rotation, alpha;
    };
    // The poses cover whole and broken positions, shrinking, mirroring and turning. At half alpha,
    // pieces that overlap would blend twice and pieces that do not meet would let the blue
    // through, so either kind of seam changes the colour.
    for (const Pose& pose : {Pose{{500, 400}, 1, 0, 1},
                             {{500.4, 400.5}, 0.93, 0, 1},
                             {{500.4, 400.5}, -0.93, 0, 0.5},
                             {{500, 400}, 1, 33, 0.5}}) {
        disc.setPosition(pose.at);
        disc.setScale(pose.scale);
        disc.rotation = pose.rotation;
        disc.alpha = pose.alpha;
        ASSERT_TRUE(window.draw());
        const Pixels drawn = window.readPixels({1000, 800});
        int flaws = 0;
        for (int y = 0; y < drawn.height; ++y) {
            for (int x = 0; x < drawn.width; ++x) {
                // Negative inside the disc and positive outside. Pixels within 2 of the rim are
                // skipped, as they are blended. The rest must equal a sample from the same
                // picture, taken at the middle or at the left border, so no blended colour has to
                // be worked out here.
                const double beyondRim = distance({x + 0.5, y + 0.5}, pose.at) - 450 * std::abs(pose.scale);
                flaws += std::abs(beyondRim) > 2 && drawn.at(x, y) != drawn.at(beyondRim < 0 ? 500 : 0, 400);
            }
        }
        // Without this, a disc that was not painted at all would leave one even colour and count
        // as free of flaws.
        EXPECT_NE(drawn.at(500, 400), drawn.at(0, 400));
        EXPECT_EQ(flaws, 0) << "scale " << pose.scale << ", rotation " << pose.rotation;
    }
}

TEST(WindowTest, ABackgroundLargerThanTheScreenShowsItsEdgeWhenItMoves) {
    Window window({.size = {100, 100}, .offscreen = true});
    Rig rig({.width = 100, .height = 100});
    Node& wall = stage().add(art::svg("wall", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 0 300 100"
        data-opaque="true"><path d="M-100 0H200V100H-100Z" fill="red"/><path d="M0 0H100V100H0Z" fill="blue"/></svg>)"));
    // The wall spans x -100 to 200 and is blue from 0 to 100, red elsewhere. At 0 the screen is
    // all blue, at 30 its first 30 columns are red, and at -100 it is all red.
    for (const double x : {0, 30, -100}) {
        wall.x = x;
        ASSERT_TRUE(window.draw());
        EXPECT_EQ(difference(window.readPixels({100, 100}), Rig::screenshot()), 0) << x;
    }
}

TEST(WindowTest, WhatAnOpaquePictureHidesIsLeftUnpaintedAndAllAroundItShows) {
    Window window({.size = {400, 300}, .offscreen = true});
    Rig rig({.width = 400, .height = 300});
    stage().add(art::rectangle(stage().area(), {0xFFF4DC}));
    Node& under = stage().add(art::rectangle({0, 0, 300, 200}, {0x3B7BC8}));
    // It ends under the middle of the disc.
    Node& post = stage().add(art::rectangle({-20, 0, 40, 1}, {0x6CC24A}));
    // A disc has an opaque middle and a soft rim; the bar covers whole rows of what lies under it.
    Node& disc = stage().add(art::svg("disc", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-120 -120 240 240">
        <circle r="114" fill="#2FA79B" stroke="#4A2A1E" stroke-width="6"/></svg>)"));
    Node& bar = stage().add(art::rectangle({0, 0, 420, 40}, {0xE2483D}));
    // The bar reaches 10 past the screen on both sides, from -10 to 410, so it covers the full
    // width of its rows.
    bar.x = -10;
    for (const auto& [x, y, scale] : {std::tuple{120.3, 90.6, 1.0}, {250.5, 150.25, 1.37}, {80.7, 200.4, 0.73}}) {
        disc.x = x;
        disc.y = y;
        disc.scaleX = disc.scaleY = scale;
        under.x = x / 10;
        post.x = x;
        // The post is 1 high and starts at the top, so a scale of 90.6 ends it at y 90.6, the
        // height of the disc's middle.
        post.scaleY = y;
        bar.y = y - 20.5;
        // The limit below, 1e-4 of 120000 pixels, lets fewer than 12 of them differ.
        ASSERT_TRUE(window.draw());
        // A few pixels on the edges of rectangles at half pixels are rounded otherwise; a seam would be hundreds.
        EXPECT_LT(difference(window.readPixels({400, 300}), Rig::screenshot()), 1e-4) << x;
    }
}

TEST(WindowTest, WhereTheScreenReachesPastABackdropItsEdgesAreDrawnOut) {
    Window window({.size = {100, 100}, .offscreen = true});
    Rig rig({.width = 100, .height = 100});
    // Green, with a red and a blue half on its left edge and a yellow right edge.
    Node& wall = stage().add(art::svg("wall", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40"
        data-opaque="true" data-backdrop="true"><path d="M0 0H40V40H0Z" fill="#00FF00"/>
        <path d="M0 0H1V20H0Z" fill="red"/><path d="M0 20H1V40H0Z" fill="blue"/>
        <path d="M39 0H40V40H39Z" fill="yellow"/></svg>)"));
    constexpr Rgb kRed = 0xFF0000;
    constexpr Rgb kBlue = 0x0000FF;
    constexpr Rgb kGreen = 0x00FF00;
    constexpr Rgb kYellow = 0xFFFF00;
    struct Case {
        double scaleX;
        std::vector<std::pair<Point, Rgb>> shown;
    };
    // Mirrored, its left edge lies on the right.
    for (const auto& [scaleX, shown] :
         {Case{1,
               {{{5, 35}, kRed},
                {{5, 65}, kBlue},
                {{2, 2}, kRed},
                {{2, 97}, kBlue},
                {{50, 5}, kGreen},
                {{50, 95}, kGreen},
                {{95, 50}, kYellow},
                {{97, 2}, kYellow},
                {{30, 40}, kRed}}},
          Case{-1, {{{95, 35}, kRed}, {{95, 65}, kBlue}, {{5, 50}, kYellow}, {{50, 5}, kGreen}}}}) {
        // Mirrored, the picture reaches left from its origin, so 70 puts it on the same columns,
        // 30 to 70, as 30 does unmirrored. That leaves 30 pixels of screen on each side to be
        // filled from its edges.
        wall.setPosition({scaleX > 0 ? 30.0 : 70.0, 30});
        wall.scaleX = scaleX;
        ASSERT_TRUE(window.draw());
        for (const Pixels& painted : {window.readPixels({100, 100}), Rig::screenshot()}) {
            for (const auto& [at, color] : shown) {
                EXPECT_EQ(painted.at(int(at.x), int(at.y)), 0xFF000000 | color) << scaleX << " " << at.x << "," << at.y;
            }
        }
        // Also where only a part of the screen beside the picture is painted.
        EXPECT_EQ(drawToPixels(stage(), {0, 50, 10, 10}).at(5, 5), 0xFF000000 | (scaleX > 0 ? kBlue : kYellow));
    }
}

/// A picture from outside that a worker paints red only once the test lets it.
class HeldPicture : public Artwork {
public:
    Rect bounds() const override { return {0, 0, 50, 50}; }
    bool fromOutside() const override { return true; }
    void paint(_cairo* cr) const override {
        // Runs on the worker. It reports that it has begun before it waits, and the wait gives up
        // the lock, so the test can call taken() and release() meanwhile.
        std::unique_lock lock(mutex_);
        taken_ = true;
        changed_.notify_all();
        // So that a game that waits for the picture fails the test instead of hanging it.
        waited_ = changed_.wait_for(lock, std::chrono::minutes(1), [this] { return released_; });
        art::rectangle(bounds(), {0xFF0000})->paint(cr);
    }

    void awaitWorker() const {
        std::unique_lock lock(mutex_);
        // Returns at once if painting has already begun. It has no time limit, so call it only
        // once a worker is sure to get to the picture.
        changed_.wait(lock, [this] { return taken_; });
    }
    bool taken() const {
        const std::lock_guard lock(mutex_);
        return taken_;
    }
    /// False if the picture had to let itself go.
    bool release() {
        const std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
        // Starts out true and turns false only when paint() ran out its minute before the release.
        // A release before or during the wait therefore returns true.
        return waited_;
    }

private:
    // These are mutable because paint() is const, yet has to record its progress and wait.
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    mutable bool taken_ = false;
    mutable bool waited_ = true;
    bool released_ = false;
};

TEST(WindowTest, APictureFromOutsideShowsWhenReadyIsGivenUpWhenSlowAndHoldsUpNeitherFramesNorTheExit) {
    // Held in an optional so that the test can destroy the window while a worker is still
    // painting.
    std::optional<Window> window(std::in_place, WindowOptions{.size = {100, 50}, .offscreen = true});
    Rig rig({.width = 100, .height = 50});
    // Draws through the optional, so no frame may run once the window has been reset.
    rig.afterFrame = [&] { window->draw(); };
    stage().add(art::rectangle(stage().area(), {0x0000FF}));
    const auto shown = [&](double x) {
        // Draws first, because a picture that has become ready reaches the screen only with a
        // draw. The sample is the middle of a 50 by 50 picture placed at x.
        window->draw();
        return window->readPixels({100, 50}).at(static_cast<int>(x) + 25, 25) == 0xFFFF0000;
    };

    const auto ready = std::make_shared<HeldPicture>();
    stage().add(ready);
    rig.frame();
    ready->awaitWorker();
    // Just within the time a picture is given, which ends between this 1.9 and the 2.1 used for
    // the slow one.
    rig.run(1.9);
    EXPECT_FALSE(shown(0));
    ASSERT_TRUE(ready->release());
    ASSERT_TRUE(rig.waitFor([&] { return shown(0); }));

    const auto slow = std::make_shared<HeldPicture>();
    stage().add(slow).x = 50;
    rig.frame();
    slow->awaitWorker();
    rig.run(2.1);
    EXPECT_EQ(rig.countTraced("left out"), 1);
    // The worker still holds the slow picture here. If the reset waited for it, paint() would run
    // out its minute and release() would return false.
    window.reset();
    EXPECT_TRUE(slow->release()) << "the exit waited for the picture";
}

TEST(WindowTest, APictureFromOutsideHasItsTimeFromWhenItsPaintingBegins) {
    std::optional<Window> window(std::in_place, WindowOptions{.size = {100, 50}, .offscreen = true});
    Rig rig({.width = 100, .height = 50});
    rig.afterFrame = [&] { window->draw(); };
    // One more than there are painters: the last waits for a worker.
    std::vector<std::shared_ptr<HeldPicture>> held;
    for (int i = 0; i <= outside::kMostPainters; ++i) stage().add(held.emplace_back(std::make_shared<HeldPicture>()));
    rig.frame();
    ASSERT_TRUE(
        rig.waitFor([&] { return std::ranges::count_if(held, &HeldPicture::taken) == outside::kMostPainters; }));
    // Any of the pictures may be the one left over, so it is looked up. The wait above has made
    // sure that exactly one is not taken.
    const auto waiting = std::ranges::find_if_not(held, &HeldPicture::taken);
    rig.run(2.1);
    // The pictures that hold the painters are given up, but the waiting one is not, although it
    // was added at the same time.
    ASSERT_EQ(rig.countTraced("left out"), outside::kMostPainters);
    for (const auto& picture : held) {
        // Letting these go frees the painters, so that the waiting picture can be taken.
        if (picture != *waiting) picture->release();
    }
    (*waiting)->awaitWorker();
    // The last picture has now been on the stage for 4.0 in all but in painting for only 1.9, so
    // it would be left out if its time ran from when it was added.
    rig.run(1.9);
    EXPECT_EQ(rig.countTraced("left out"), outside::kMostPainters) << "the one that waited was given its own time";
    (*waiting)->release();
    window.reset();
}

TEST(WindowTest, APictureFromOutsideThatFoundNoPainterFreeIsAskedForAgain) {
    std::optional<Window> window(std::in_place, WindowOptions{.size = {100, 50}, .offscreen = true});
    Rig rig({.width = 100, .height = 50});
    rig.afterFrame = [&] { window->draw(); };
    const Art red = outside::picture("red.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 50 50">
        <rect width="50" height="50" fill="red"/></svg>)");
    // The painters are busy until their own limit of time ends them.
    std::array<outside::Painting, outside::kMostPainters> paintings;
    // Declared after the paintings, so it is destroyed before them. The destructor of a future
    // from std::async waits for its thread, so no thread outlives the painting it refers to, even
    // if an assertion ends the test early.
    std::vector<std::future<void>> busy;
    for (outside::Painting& painting : paintings) {
        busy.push_back(std::async(std::launch::async, [&painting] {
            EXPECT_THROW(outside::paint(test::endlessPicture(), 500, 500, {0, 0, 500, 500}, painting), AssetError);
        }));
    }
    // Makes sure that every painter is taken before the red picture is added. Otherwise it might
    // find one free and prove nothing.
    ASSERT_TRUE(rig.waitFor([] { return test::livePainters().size() == outside::kMostPainters; }));

    stage().add(red);
    rig.run(2.1);
    // More than a picture's time has passed, but none of it in painting, so the red picture must
    // not have been given up.
    ASSERT_EQ(rig.countTraced("left out"), 0);
    for (std::future<void>& painter : busy) painter.wait();
    EXPECT_TRUE(rig.waitFor([&] {
        return window->readPixels({100, 50}).at(25, 25) == 0xFFFF0000;
    })) << testing::PrintToString(rig.traced);
}

/// Two painters on one GL renderer without a display, and one texture cache: one paints what changed, straight onto
/// the screen or into a frame that it copies there, and the other paints all.
class TwoPainters {
public:
    TwoPainters(PixelSize size, bool ontoTheScreen) : size_(size) {
        // The override priority wins over a driver named in the environment, which a plain hint
        // would not. The hints have to be set before the video system and the renderer that read
        // them are started.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        window_.reset(SDL_CreateWindow("", 0, 0, size.width, size.height, SDL_WINDOW_OPENGL));
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
        textures_ = std::make_unique<TextureCache>(*renderer_);
        changes_ = std::make_unique<GpuPainter>(
            *renderer_, *textures_, ontoTheScreen ? GpuPainter::Way::ontoAKeptScreen : GpuPainter::Way::intoAKeptFrame);
        whole_ = std::make_unique<GpuPainter>(*renderer_, *textures_, GpuPainter::Way::whole);
    }
    TwoPainters(const TwoPainters&) = delete;
    TwoPainters& operator=(const TwoPainters&) = delete;
    ~TwoPainters() {
        // Members would otherwise be destroyed after this body, and so after SDL has quit. The
        // order runs from user to used: painters, textures, renderer, window.
        whole_.reset();
        changes_.reset();
        textures_.reset();
        renderer_.reset();
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// The share of the screen that painting the changes painted, and the pixels in which the two pictures of what it
    /// painted differ.
    std::pair<double, int> compare() {
        DrawList list = flatten(stage(), {}, stage().area());
        const double painted = changes_->paint(list, textures_->update(stage(), list));
        // Nothing was painted, so there is nothing to compare. A caller that needs proof of
        // painting has to look at the first value or at the pixels.
        if (painted == 0) return {0, 0};
        // Both painters show on the same renderer, so this result must be read back before the
        // other one paints.
        const Pixels changed = shown(*changes_);
        whole_->forget();
        // Paints the list that the first painter reports as painted, not a freshly flattened one,
        // so a difference comes from how it was painted and not from what.
        whole_->paint(changes_->painted(), false);
        const Pixels whole = shown(*whole_);
        int differing = 0;
        for (std::size_t i = 0; i < whole.data.size(); ++i) differing += changed.data[i] != whole.data[i];
        return {painted / (1.0 * size_.width * size_.height), differing};
    }

    /// What the painter of changes shows.
    Pixels shownNow() { return shown(*changes_); }

private:
    Pixels shown(GpuPainter& painter) {
        painter.show();
        Pixels pixels(size_.width, size_.height);
        // In this format a pixel reads as 0xAARRGGBB, like the colours in the tests. A row is 4
        // bytes a pixel wide, without padding.
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data.data(), size_.width * 4);
        return pixels;
    }

    PixelSize size_;
    std::unique_ptr<SDL_Window, Releaser<SDL_DestroyWindow>> window_;
    std::unique_ptr<SDL_Renderer, Releaser<SDL_DestroyRenderer>> renderer_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<GpuPainter> changes_;
    std::unique_ptr<GpuPainter> whole_;
};

// The parameter is true for painting straight onto the screen and false for painting into a kept
// frame.
class PaintingWhatChanged : public testing::TestWithParam<bool> {};

TEST_P(PaintingWhatChanged, LooksLikePaintingAllThroughADish) {
    // Wider than the backgrounds reach, so that their edges drawn out are painted too.
    constexpr PixelSize kScreen{960, 300};
    TwoPainters painters(kScreen, GetParam());
    Rig rig({.width = kScreen.width, .height = kScreen.height, .orders = {1}});
    rig.launch();
    int painted = 0;
    int partly = 0;
    std::string firstFault;
    rig.afterFrame = [&] {
        const auto [changed, differing] = painters.compare();
        painted += changed > 0;
        // Counted apart from whole repaints, as a painter that always painted everything would
        // match the other one without testing anything.
        partly += changed > 0 && changed < 1;
        // Keeps the first fault only, since later frames build on the same picture and would
        // mostly repeat it.
        if (differing > 0 && firstFault.empty()) {
            firstFault = std::to_string(differing) + " pixels differ in " + Player::place() + " at " +
                         std::to_string(nowMs()) + " ms";
        }
    };
    Player(rig).playVisit();
    EXPECT_EQ(firstFault, "");
    // Many frames paint a part of the screen only.
    EXPECT_GT(partly, 300) << painted;
}

TEST_P(PaintingWhatChanged, MasksOnAScreenAsWideAsTheLargestTexture) {
    constexpr PixelSize kScreen{16384, 48};
    TwoPainters painters(kScreen, GetParam());
    Rig rig({.width = kScreen.width, .height = kScreen.height});
    stage().add(art::rectangle(stage().area(), {0x0000FF}));
    Node& band = stage().add(art::rectangle(stage().area(), {0xFF0000}));
    // As high as its two corner radii together, so the mask's ends are half circles, and as wide
    // as the screen.
    Node& hole = stage().add(art::rectangle({0, 0, 1.0 * kScreen.width, 40}, {0x000000}, 20));
    band.setMask(hole);
    // The first pass paints everything. The second moves the hole by one pixel, so it tests the
    // painting of a change.
    for (const double y : {4, 5}) {
        hole.y = y;
        EXPECT_EQ(painters.compare().second, 0) << y;
    }
    // Checks the colours as well, because compare() also reports no difference when nothing was
    // painted. The hole now covers rows 5 to 45, so row 24 is red and row 2 is blue. (1, 6) lies
    // about 26 from the corner's centre at (20, 25), beyond its radius of 20, and is blue too.
    const Pixels shown = painters.shownNow();
    EXPECT_EQ(shown.at(8000, 24), 0xFFFF0000);
    EXPECT_EQ(shown.at(8000, 2), 0xFF0000FF);
    EXPECT_EQ(shown.at(1, 6), 0xFF0000FF);
    EXPECT_EQ(rig.countTraced("no layer"), 0);
}

INSTANTIATE_TEST_SUITE_P(WindowTest, PaintingWhatChanged, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "OntoTheScreen" : "IntoAKeptFrame"; });

} // namespace
} // namespace wok::test
