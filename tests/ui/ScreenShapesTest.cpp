#include "platform/display/DrawList.h"
#include "support/FrontDoor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace wok::test {
namespace {

using testing::IsEmpty;

/// Whether the screen is painted out to its edges, so that the clear shows through nowhere. It is drawn coarsely, at
/// which a pixel that a narrow unpainted strip crosses is painted only in part; shapes that meet leave fainter seams.
bool edgesPainted() {
    constexpr double kScale = 1.0 / 8;
    constexpr std::uint32_t kPainted = 0xF0;
    const Pixels shown = drawToPixels(stage(), stage().area(), kScale);
    const auto painted = [&](int x, int y) { return shown.at(x, y) >> 24 >= kPainted; };
    for (int x = 0; x < shown.width; ++x) {
        if (!painted(x, 0) || !painted(x, shown.height - 1)) return false;
    }
    for (int y = 0; y < shown.height; ++y) {
        if (!painted(0, y) || !painted(shown.width - 1, y)) return false;
    }
    return true;
}

class ScreenShapesTest : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ScreenShapesTest, EveryScreenOfPlayIsPaintedToTheEdgesOfTheScreen) {
    const auto [width, height] = GetParam();
    FrontDoor game({.width = width, .height = height});
    std::set<std::string> unpainted;
    std::string place;
    std::int64_t nextMs = 0;
    game.rig.afterFrame = [&] {
        constexpr std::int64_t kEveryMs = 500;
        if (Player::place() == place && nowMs() < nextMs) return;
        place = Player::place();
        nextMs = nowMs() + kEveryMs;
        if (!edgesPainted()) unpainted.insert(place);
    };
    game.player.playVisit();
    game.tap("btnCollection");
    game.rig.run(1.5);
    if (!edgesPainted()) unpainted.insert("the book");
    EXPECT_THAT(unpainted, IsEmpty());
}

// Wide desktops, a phone turned sideways, 4:3, and two shapes that reach past the backgrounds: a double-wide monitor
// and an old 5:4 one.
INSTANTIATE_TEST_SUITE_P(At, ScreenShapesTest,
                         testing::Values(std::pair{2560, 1080}, std::pair{2400, 1080}, std::pair{1440, 1080},
                                         std::pair{3840, 1080}, std::pair{1280, 1024}),
                         [](const auto& shape) {
                             return std::to_string(shape.param.first) + "x" + std::to_string(shape.param.second);
                         });

} // namespace
} // namespace wok::test
