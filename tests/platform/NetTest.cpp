#include "platform/clips/ClipLibrary.h"
#include "platform/core/Files.h"
#include "platform/net/Archive.h"
#include "platform/net/Http.h"
#include "platform/system/DesktopOutside.h"
#include "support/Painters.h"
#include "support/host/StandInHost.h"

#include <gmock/gmock.h>

namespace wok::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The body, or the error.
std::string fetchText(Rig& rig, const std::string& address) {
    const Owner owner;
    std::optional<std::string> outcome;
    const auto keep = [&](const std::string& text) { outcome = text; };
    Http::getInstance().getText(owner, address, {.onDone = keep, .onError = keep});
    EXPECT_TRUE(rig.waitFor([&] { return outcome.has_value(); }));
    return outcome.value_or("");
}

TEST(Http, OnlyAWholeAnswerFromATrustedHostOverHttpsCounts) {
    StandInHost host;
    const StandInHost stranger;
    const StandInHost plain({.secure = false});
    host.serve("/fine", {"hello"});
    host.serve("/moved", {.redirect = host.address("/fine")});
    host.serve("/downgraded", {.redirect = plain.address("/")});
    host.serve("/huge", {std::string(1 << 20, ' ')});
    for (const auto& [path, fault] :
         {std::pair{"/broken", Fault::ServerError}, {"/cut", Fault::CutOff}, {"/endless", Fault::Endless}}) {
        host.serve(path, {"hello"});
        host.inject(path, fault);
    }
    Rig rig({.settings = host.settings()});

    const std::vector<std::pair<std::string, std::string>> cases{
        {host.address("/fine"), "hello"},
        {host.address("/moved"), "hello"},
        {host.address("/missing"), "answered 404"},
        {host.address("/broken"), "answered 500"},
        {host.address("/cut"), "partial"},
        {host.address("/huge"), "too large"},
        {host.address("/endless"), "too large"},
        {stranger.address("/"), "certificate"},
        {host.address("/downgraded"), "not supported.: " + plain.address("/")},
        {"file://" + host.settings().caFile, "not supported"},
    };
    for (const auto& [address, outcome] : cases) EXPECT_THAT(fetchText(rig, address), HasSubstr(outcome)) << address;
    EXPECT_TRUE(plain.requests("/").empty());
    host.stop();
    EXPECT_THAT(fetchText(rig, host.address("/fine")), HasSubstr("connect"));
}

TEST(Http, ADownloadEndsWithItsOwnerOrWithTheGame) {
    StandInHost host;
    host.serve("/slow", {std::string(2048, 'x')});
    host.inject("/slow", Fault::Stall);
    Rig rig({.settings = host.settings()});
    Owner owner;
    std::pair<double, double> progress;
    const auto never = [](const std::string& text) { ADD_FAILURE() << text; };
    const auto start = [&] {
        progress = {};
        Http::getInstance().getText(owner, host.address("/slow"),
                                    {.onDone = never, .onError = never, .onProgress = [&](double n, double of) {
                                         progress = {n, of};
                                     }});
        ASSERT_TRUE(rig.waitFor([&] { return progress == std::pair(1024.0, 2048.0); }));
    };

    start();
    owner.cancelPending();
    host.inject("/slow", Fault::None);
    fetchText(rig, host.address("/slow"));
    host.inject("/slow", Fault::Stall);
    start();
}

TEST(Http, ReadingAPacksPicturesEndsWithTheGame) {
    StandInHost host;
    ClipLibrary::Files pictures;
    for (int i = 0; i < 1000; ++i)
        pictures["p" + std::to_string(i) + ".svg"] = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"/>)";
    host.serve("/many.zip", {zipOf(pictures), "application/zip"});
    const Owner owner;
    std::optional<Rig> rig(std::in_place, RigOptions{.settings = host.settings()});
    const auto never = [](const auto& outcome) { ADD_FAILURE() << testing::PrintToString(outcome); };
    Http::getInstance().getPack(owner, host.address("/many.zip"), {.onDone = never, .onError = never});
    // Each of its pictures is measured by a painter of its own.
    ASSERT_TRUE(rig->waitFor([] { return !test::livePainters().empty(); }));
    const auto ending = std::chrono::steady_clock::now();
    rig.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - ending, std::chrono::seconds(1));
}

TEST(Archive, NamesAreOnlyKeysAndDamageIsNoticed) {
    const ClipLibrary::Files files{{"../../escape.svg", "a"}, {"/absolute", std::string(5000, 'b')}};
    const std::string zip = zipOf(files);
    EXPECT_EQ(readArchive(zip), files);

    std::string flipped = zipOf({{"a", "some text that is long enough to be hit in its middle"}});
    flipped[flipped.find("PK\x07\x08") - 10] ^= 0x55;
    const std::string bomb = zipOf({{"zeros", std::string(40 << 20, '\0')}});
    for (const std::string& bad :
         {std::string(), std::string("<html>"), zip.substr(0, zip.size() - 30), flipped, bomb}) {
        EXPECT_THROW(readArchive(bad), std::runtime_error) << bad.size();
    }
}

TEST(Archive, APacksPictureCannotReadAFile) {
    const TempFolder folder;
    const std::string open = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8" width="8" height="8">)";
    const std::string secret = folder.path() / "secret.svg";
    replaceFile(secret, open + R"(<rect id="r" width="8" height="8"/></svg>)");
    const std::string thief =
        open + R"(<use href="file://)" + secret + R"(#r"/><use href=")" + secret + R"(#r"/></svg>)";
    const Art picture = ClipLibrary::fromFiles(readArchive(zipOf({{"thief.svg", thief}})))->picture("thief");
    EXPECT_THAT(picture->rasterise(1).pixels.data, testing::Each(0));
}

TEST(Archive, APicturesSizeIsThatOfItsRootAndItIsPaintedOnlyAtTheSizeAsked) {
    const std::string svg = R"(<!-- <svg viewBox="0 0 1e6 1e6"> --><svg xmlns="http://www.w3.org/2000/svg"
        viewBox="0 0 8 4"><rect width="8" height="4" fill="red"/></svg>)";
    const TempFolder folder;
    ASSERT_TRUE(Pixels(2100, 1000).savePng(folder.path() / "blank.png"));
    std::string png = readFile(folder.path() / "blank.png").value();
    const Ref<ClipLibrary> pack = ClipLibrary::fromFiles({{"a.svg", svg}, {"b.png", png}});
    const Art picture = pack->picture("a");
    EXPECT_EQ(picture->bounds(), (Rect{0, 0, 8, 4}));
    const Raster raster = picture->rasterise(10);
    EXPECT_EQ(raster.pixels.width, 82) << "with a clear rim";
    EXPECT_EQ(raster.pixels.at(40, 20), 0xFFFF0000);
    EXPECT_EQ(pack->picture("b")->bounds(), (Rect{0, 0, 2100, 1000}));
    // A size that it claims is only a shape.
    const Art huge = ClipLibrary::fromFiles({{"d.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"
        viewBox="0 0 1e30 5e29"><rect width="1e30" height="5e29" fill="red"/></svg>)"}})
                         ->picture("d");
    EXPECT_EQ(huge->bounds(), (Rect{0, 0, 4096, 2048}));
    EXPECT_EQ(huge->rasterise(160.0 / 4096).pixels.width, 162);

    png[18] = 0x20; // 8,192 pixels wide
    EXPECT_THAT(
        [&] {
            ClipLibrary::fromFiles({{"c.png", png}})->picture("c");
        },
        testing::ThrowsMessage<AssetError>(HasSubstr("usable size")));
}

TEST(Archive, SmallFilesThatWouldTakeAgesAreRefused) {
    const auto svg = [](const std::string& body) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8">)" + body + "</svg>";
    };
    std::string uses = R"(<rect id="n0" width="8" height="8"/>)";
    std::string includes = "clip n0\n  box rect=0,0,8,8\n";
    for (int level = 1; level < 16; ++level) {
        const std::string name = "n" + std::to_string(level);
        const std::string below = "n" + std::to_string(level - 1);
        uses += "<g id='" + name + "'>";
        includes += "clip " + name + "\n";
        for (int copy = 0; copy < 8; ++copy) {
            uses += "<use href='#" + below + "'/>";
            includes += "  group\n    include " + below + "\n";
        }
        uses += "</g>";
    }
    // Outlines that cross themselves all over, and long texts, take about the square of their length to draw; dashes
    // cut outlines into many.
    const auto zigzag = [](int corners) {
        std::string path = "<path d='M0 0";
        for (int i = 0; i < corners; ++i) path += (i % 2 ? " L8 " : " L0 ") + std::to_string(i % 97 * 0.08);
        return path + "'/>";
    };
    const auto text = [](std::size_t letters) {
        return "<text font-size='1'>" + std::string(letters, 'w') + "</text>";
    };
    std::string manyTexts;
    for (int i = 0; i < 10; ++i) manyTexts += text(200);
    for (const std::string& body :
         {std::string(R"-(<linearGradient id="a"><stop/></linearGradient><g style="fill:url(#a)"/>)-"),
          zigzag(600) + text(800), manyTexts,
          std::string(R"(<path d="M0 0H8" stroke="red" stroke-dasharray="1 2"/>)")}) {
        EXPECT_NO_THROW(
            ClipLibrary::fromFiles({{"a.svg", R"(<?xml version="1.0" encoding="UTF-8"?><!-- plain -->)" + svg(body)}})
                ->picture("a"));
    }
    for (const std::string& picture :
         {svg(uses), svg(R"(<filter id="f"><feTurbulence numOctaves="2000000000"/></filter>)"),
          svg(R"-(<g style="FILTER:blur(900px)"/>)-"), svg(R"(<image href="data:image/png;base64,AAAA"/>)"),
          svg(R"(<g id="a"><use href="#a"/></g>)"), R"(<!DOCTYPE svg [<!ENTITY a "b">]>)" + svg(""), svg(zigzag(3000)),
          svg(text(2000)), svg("<text>" + std::string(240000, 'w') + "</text>"),
          svg("<g stroke-dasharray='0.01'>" + zigzag(100) + "</g>"),
          svg(R"(<g style="stroke-dasharray: 0.01"><circle r="4"/><circle r="3"/><circle r="2"/><circle r="1"/></g>)"),
          // What another encoding, or a NUL that ends the text early, would hide from the check.
          R"(<?xml version="1.0" encoding="UTF-7"?><!-- utf-8 -->)" + svg("+ADw-g/+AD4-"),
          R"(<?xml version="1.0" encoding='utf-8 '?>)" + svg(""), svg(std::string("<g/>\0<g/>", 9))}) {
        EXPECT_THROW(ClipLibrary::fromFiles({{"a.svg", picture}})->picture("a"), AssetError) << picture;
    }
    EXPECT_THAT(
        [&] {
            ClipLibrary::fromFiles({{"a.clip", includes}});
        },
        testing::ThrowsMessage<AssetError>(HasSubstr("too many children")));
}

TEST(Outside, OnlyWebMailAndStoreAddressesAreOpened) {
    Rig rig;
    for (const char* address : {"https://a.example/x y", "file:///etc/passwd", "--help", "", "/bin/sh",
                                "ssh://a.example", "https://a.example/\nx", "mailto:a@b.example"}) {
        openOutside(address);
    }
    EXPECT_THAT(rig.outside->opened, ElementsAre("https://a.example/x y", "mailto:a@b.example"));
}

TEST(Outside, TheAlbumOverwritesNothingAndOwnsUpToFailure) {
    const TempFolder folder;
    const std::filesystem::path album = folder.path() / "Pictures";
    DesktopOutside desktop(album);
    EXPECT_TRUE(desktop.addToAlbum("code", "first"));
    EXPECT_TRUE(desktop.addToAlbum("code", "second"));
    EXPECT_EQ(filesUnder(album), (ClipLibrary::Files{{"code.png", "first"}, {"code-2.png", "second"}}));
    EXPECT_FALSE(DesktopOutside(album / "code.png").addToAlbum("code", "third"));
}

TEST(Outside, ADesktopOwnsThatItHasNoStore) {
    EXPECT_FALSE(DesktopOutside().openAddress("market://details?id=a.package&showAllReviews=true"));
    EXPECT_FALSE(DesktopOutside().openAddress("itms-apps://store.example/us/app/id7"));
}

} // namespace
} // namespace wok::test
