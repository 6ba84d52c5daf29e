// The real painter of pictures from outside, given pictures that no check would let through: its own limits end what
// runs away, it holds none of the files of the game, and a painting that is given up ends its painter at once.
#include "platform/outside/Painters.h"
#include "platform/display/Artwork.h"
#include "platform/outside/Picture.h"
#include "support/Painters.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>

namespace wok::outside {
namespace {

using namespace std::chrono_literals;
using test::livePainters;
using testing::HasSubstr;

std::string svg(const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)" + body + "</svg>";
}

const std::string kEndlessWork = test::endlessPicture();

/// Several layers, each of them as large as the whole window.
std::string layers(int count) {
    std::string body = R"(<filter id="f" x="0" y="0" width="1" height="1"><feFlood flood-color="red" result="r0"/>)";
    for (int i = 1; i < count; ++i)
        body += "<feOffset in='r" + std::to_string(i - 1) + "' dx='1' result='r" + std::to_string(i) + "'/>";
    body += "<feMerge>";
    for (int i = 0; i < count; ++i) body += "<feMergeNode in='r" + std::to_string(i) + "'/>";
    return svg(body + R"-(</feMerge></filter><rect width="100" height="100" filter="url(#f)"/>)-");
}

/// Paints on a thread of its own; the result is the reason it was given up, or "painted".
std::future<std::string> paintAside(const std::string& picture, int side, Painting& painting) {
    return std::async(std::launch::async, [&picture, side, &painting] {
        try {
            paint(picture, side, side, {0, 0, side, side}, painting);
            return std::string("painted");
        } catch (const AssetError& fault) {
            return std::string(fault.what());
        }
    });
}

TEST(Painters, APainterThatRunsAwayEndsWithinItsOwnLimits) {
    struct Case {
        std::string picture;
        int side;
        std::string why;
    };
    // Without its limits the first would run for minutes and the second would be painted in half a gigabyte.
    for (const auto& [picture, side, why] :
         {Case{kEndlessWork, 1000, "used up its painter's time"}, Case{layers(8), 4096, "cannot be painted"}}) {
        Painting painting;
        std::future<std::string> result = paintAside(picture, side, painting);
        const bool ended = result.wait_for(20s) == std::future_status::ready;
        painting.giveUp("the test waited too long");
        EXPECT_TRUE(ended);
        EXPECT_THAT(result.get(), HasSubstr(why)) << side;
    }
    EXPECT_THAT(livePainters(), testing::IsEmpty());
}

TEST(Painters, APainterInheritsNoFileAndEndsAtOnceWhenItsPaintingIsGivenUp) {
    // A file that the game left open to the programs that it starts.
    const int open = ::open("/dev/null", O_RDONLY);
    Painting painting;
    std::future<std::string> result = paintAside(kEndlessWork, 1000, painting);
    while (livePainters().empty()) std::this_thread::sleep_for(1ms);
    std::vector<std::string> inherited;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path("/proc") /
                                                                std::to_string(livePainters().front()) / "fd")) {
        inherited.push_back(file.path().filename());
    }
    EXPECT_THAT(inherited, testing::UnorderedElementsAre("0", "1", "2"));
    ::close(open);

    // Its time runs from the first look once a painter has it, on the clock of whoever looks.
    EXPECT_FALSE(painting.look(50'000));
    EXPECT_FALSE(painting.look(50'000 + kMostPaintingMs - 1));
    EXPECT_EQ(result.wait_for(0ms), std::future_status::timeout);
    const auto givenUp = std::chrono::steady_clock::now();
    EXPECT_TRUE(painting.look(50'000 + kMostPaintingMs));
    ASSERT_EQ(result.wait_for(1s), std::future_status::ready) << "the painter was left to run";
    EXPECT_LT(std::chrono::steady_clock::now() - givenUp, 500ms);
    EXPECT_EQ(result.get(), "it took over 2 s to paint");
    EXPECT_THAT(livePainters(), testing::IsEmpty());
}

TEST(Painters, AMeasuringThatWaitsForAPainterEndsAtOnceWhenStopped) {
    std::array<Painting, kMostPainters> busy;
    std::vector<std::future<std::string>> painted;
    for (Painting& painting : busy) painted.push_back(paintAside(kEndlessWork, 500, painting));
    while (livePainters().size() < kMostPainters) std::this_thread::sleep_for(1ms);

    std::stop_source stop;
    std::future<void> measured = std::async(
        std::launch::async, [&stop] { EXPECT_THROW(picture("a.svg", svg(""), stop.get_token()), AssetError); });
    EXPECT_EQ(measured.wait_for(100ms), std::future_status::timeout) << "it waits for a painter";
    stop.request_stop();
    EXPECT_EQ(measured.wait_for(500ms), std::future_status::ready);
    for (Painting& painting : busy) painting.giveUp("the test is over");
}

} // namespace
} // namespace wok::outside
