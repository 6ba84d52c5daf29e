// Pictures from a hostile host, in the real game with a window: painted apart and at the size of their tiles, none
// takes the game's memory or time, or holds up the others.
#include "platform/core/Files.h"
#include "platform/display/DrawList.h"
#include "platform/window/Window.h"
#include "services/ExternalResManager.h"
#include "support/Player.h"
#include "support/host/StandInHost.h"
#include "ui/CrossPromo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace wok::test {
namespace {

/// The most that this process has held, from its start.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

std::vector<std::string> hostileNames() {
    std::vector<std::string> names;
    for (const auto& [name, picture] : StandInHost::hostilePictures()) names.push_back(name);
    return names;
}

/// Starts the game and waits for the promotion column.
bool startAtTheColumn(Rig& rig) {
    rig.launch();
    if (!rig.waitFor([] { return Rig::showing("LoadingLogoClip"); })) return false;
    stage().children().front()->dispatch("LoadCompleted");
    if (!rig.waitFor([] { return ExternalResManager::getInstance().isResReady; })) return false;
    rig.frame();
    return true;
}

class HostileHost : public testing::TestWithParam<std::string> {};

/// Each of them in place of the first thumb, the one on top of the column.
TEST_P(HostileHost, ABadPictureLeavesTheOtherTilesShownAndTheGameWhole) {
    constexpr PixelSize kScreen{960, 540};
    StandInHost host;
    host.serveFirstThumb(StandInHost::hostilePictures().at(GetParam()));
    Window window({.size = kScreen, .offscreen = true});
    Rig rig({.width = kScreen.width, .height = kScreen.height, .settings = host.settings()});
    ASSERT_TRUE(startAtTheColumn(rig));
    const auto& tiles = CrossPromo::getInstance().child("cpItemsLayer").children();
    ASSERT_EQ(tiles.size(), 4);
    EXPECT_FALSE(Rig::spotOn(*tiles[1])) << "until its picture is painted, a tile takes no touch";

    // Whether the window shows the tile as the game's painter without a display paints it.
    const auto painted = [](const Node& tile) { return drawToPixels(stage(), tile.child("c").globalBounds()); };
    const auto shows = [&](const Node& tile, const Pixels& looks) {
        const Point corner = tile.child("c").globalBounds().topLeft();
        const Pixels shown = window.readPixels(kScreen);
        int alike = 0;
        for (int y = 0; y < looks.height; ++y) {
            for (int x = 0; x < looks.width; ++x) {
                const std::uint32_t a = looks.at(x, y);
                const std::uint32_t b = shown.at(static_cast<int>(corner.x) + x, static_cast<int>(corner.y) + y);
                const auto near = [&](int shift) {
                    return std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) < 48;
                };
                alike += near(0) && near(8) && near(16);
            }
        }
        return alike > 0.9 * looks.width * looks.height;
    };
    std::vector<Pixels> good;
    for (int i = 1; i < 4; ++i) good.push_back(painted(*tiles[i]));
    const auto showsGoodTiles = [&] {
        return shows(*tiles[1], good[0]) && shows(*tiles[2], good[1]) && shows(*tiles[3], good[2]);
    };
    window.draw();
    const double before = peakMegabytes();
    // The game's clock stands still, so that nothing is given up for the time that this takes.
    ASSERT_TRUE(rig.waitFor([&] {
        window.draw();
        return showsGoodTiles();
    })) << testing::PrintToString(rig.traced);
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(Rig::spotOn(*tiles[i])) << "once painted, a tile takes touches " << i;
    // While the bad one was painted, far below what any of them takes when painted at its own word (1 to 5 GB). The
    // game's own pictures, which a rig paints faster than a screen shows them, take more later; the sanitizers add
    // their own share.
    EXPECT_LT(peakMegabytes() - before, 100);

    rig.afterFrame = [&] { window.draw(); };
    rig.run(2.1);
    // Whether one that costs much even at the size of a tile is painted in time depends on the machine's speed; the
    // window tests give a picture up on the clock. One left out is said once and takes no touch.
    const int leftOut = rig.countTraced("a picture from outside is left out");
    EXPECT_LE(leftOut, 1);
    EXPECT_TRUE(leftOut == 0 || !Rig::spotOn(*tiles[0])) << "a tile whose picture was left out takes no touch";
    EXPECT_TRUE(showsGoodTiles());
}

/// Painted at the size of its tile, far below its own.
TEST(WindowTest, ALargePictureFromOutsideTakesTouchesWhereItShows) {
    constexpr PixelSize kScreen{960, 540};
    Pixels disc(1024, 1024);
    for (int y = 0; y < disc.height; ++y) {
        for (int x = 0; x < disc.width; ++x) {
            if (std::hypot(x - 512, y - 512) < 500)
                disc.data[static_cast<std::size_t>(y) * disc.width + x] = 0xFFFF8800;
        }
    }
    const TempFolder folder;
    ASSERT_TRUE(disc.savePng(folder.path() / "disc.png"));
    StandInHost host;
    host.serveFirstThumb(readFile(folder.path() / "disc.png").value());
    Window window({.size = kScreen, .offscreen = true});
    Rig rig({.width = kScreen.width, .height = kScreen.height, .settings = host.settings()});
    ASSERT_TRUE(startAtTheColumn(rig));
    const Node& tile = *CrossPromo::getInstance().child("cpItemsLayer").children().front();
    ASSERT_TRUE(rig.waitFor([&] {
        window.draw();
        return Rig::spotOn(tile).has_value();
    }));
    rig.tap(tile);
    EXPECT_EQ(rig.outside->opened.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(WindowTest, HostileHost, testing::ValuesIn(hostileNames()),
                         [](const auto& info) { return info.param.substr(0, info.param.find('.')); });

} // namespace
} // namespace wok::test
