#include "controller/ScreenSolution.h"
#include "controller/AutoResize.h"
#include "controller/MaskController.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

#include <set>

namespace wok::test {
namespace {

TEST(ScreenSolutionTest, TheCanvasFitsWholeAndCentred) {
    struct Case {
        int width, height;
        double scale;
        Point offset;
        bool isPad;
    };
    for (const Case& c :
         {Case{2340, 1080, 1, {210, 0}, false}, Case{1280, 800, 2.0 / 3, {0, 40}, false},
          Case{2048, 1536, 16.0 / 15, {0, 192}, true}, Case{1000, 700, 1000.0 / 1920, {0, 68.75}, false}}) {
        Rig rig({.device = androidPhone(), .width = c.width, .height = c.height});
        rig.startServices();
        const auto& screen = ScreenSolution::getInstance();
        EXPECT_NEAR(screen.scale, c.scale, 1e-9);
        EXPECT_LT(distance({screen.xOffset, screen.yOffset}, c.offset), 1e-9);
        EXPECT_EQ(screen.isPad, c.isPad);
        EXPECT_NEAR(screen.dragOffsetY, -103.33, 0.01);
    }
}

TEST(ScreenSolutionTest, ARelativeElementHugsItsEdgeUntilItLeavesTheStage) {
    Rig rig;
    rig.startServices();
    const auto button = std::make_shared<Node>();
    button->setPosition({1800, 540});
    AutoResize placer(*button);
    placer.setXPolicy(AutoResize::TYPE_RELATIVE, 1920);
    stage().addChild(button);
    ScreenSolution::getInstance().update(2340, 1080);
    EXPECT_EQ(button->position(), (Point{2220, 540}));
    button->removeFromParent();
    stage().addChild(button);
    ScreenSolution::getInstance().update(1920, 1080);
    EXPECT_EQ(button->x, 2220);
}

TEST(MaskDarkTest, TheViewsAreSwappedWhileEvenTheMarginsAreBlack) {
    Rig rig({.width = 420, .height = 180});
    Node& scenes = rig.startServices();
    Node& current = scenes.add();
    Node& next = scenes.add();
    MaskDark fade(current, next);
    int completions = 0;
    fade.on("MaskComplete", fade, [&] { ++completions; });
    fade.start();
    rig.run(0.9);
    EXPECT_FALSE(next.visible);
    rig.run(0.1);
    EXPECT_TRUE(next.visible && !current.visible);
    EXPECT_EQ(Rig::screenshot().at(0, 0), 0xFF000000);
    rig.run(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scenes.numChildren(), 2);
}

TEST(MaskDarkTest, TheScreenDarkensInThirtyStepsASecond) {
    // Each step repaints the whole screen.
    Rig rig({.width = 420, .height = 180});
    Node& scenes = rig.startServices();
    Node& current = scenes.add();
    Node& next = scenes.add();
    MaskDark fade(current, next);
    fade.start();
    const Node& black = *scenes.find("maskContainer");
    std::set<double> levels;
    for (int frame = 0; frame < 60; ++frame) {
        rig.frame();
        levels.insert(black.alpha);
    }
    EXPECT_EQ(levels.size(), 30);
}

TEST(MaskDarkTest, WhatLiesAboveItDarkensAndBrightensWithTheScreen) {
    Rig rig({.width = 420, .height = 180});
    Node& scenes = rig.startServices();
    Node& current = scenes.add(art::rectangle({0, 0, 1920, 1080}, {0xFFFFFF}));
    Node& next = scenes.add();
    Node& corner = stage().add(art::rectangle({0, 0, 40, 40}, {0xFFC83D}));
    const auto cornerPixel = [] { return Rig::screenshot().at(20, 20); };
    const auto red = [](std::uint32_t pixel) { return static_cast<int>(pixel >> 16 & 0xFF); };
    MaskDark fade(current, next, {refOf(corner)});
    fade.start();
    rig.run(0.5);
    EXPECT_LT(red(cornerPixel()), 0xF0);
    EXPECT_NEAR(red(cornerPixel()), red(Rig::screenshot().at(200, 100)), 1) << "as dark as white beneath the black";
    rig.run(0.5);
    EXPECT_EQ(cornerPixel(), 0xFF000000);
    rig.run(1);
    EXPECT_EQ(cornerPixel(), 0xFFFFC83D);
}

TEST(MaskDarkTest, AFadeDroppedHalfWayGivesWhatLiesAboveItsColoursBack) {
    Rig rig({.width = 420, .height = 180});
    Node& scenes = rig.startServices();
    Node& current = scenes.add();
    Node& next = scenes.add();
    Node& corner = stage().add(art::rectangle({0, 0, 40, 40}, {0xFFC83D}));
    auto fade = std::make_unique<MaskDark>(current, next, std::vector{refOf(corner)});
    fade->start();
    rig.run(0.5);
    fade->stop();
    fade.reset();
    EXPECT_EQ(Rig::screenshot().at(20, 20), 0xFFFFC83D);
}

} // namespace
} // namespace wok::test
