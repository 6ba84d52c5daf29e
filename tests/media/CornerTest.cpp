#include "media/Corner.h"

#include "platform/audio/Soundtrack.h"
#include "platform/display/DrawList.h"
#include "platform/window/Window.h"

namespace wok::test {
namespace {

struct MediaCorner : testing::Test {
    MediaCorner() { serveCartoons(host); }
    /// The test card is the first cartoon, unless another address is given, and the second too.
    void listTestCard(const std::string& first = "") {
        const auto entry = [](const std::string& address) { return Json{{"en", {{"movie", address}}}}; };
        const std::string card = host.address(kTestCardPath);
        host.patchAppInfo({{"movies", {entry(first.empty() ? card : first), entry(card)}}});
    }
    /// 'r', 'g' or 'b' if the screen has one of the test card's colours there.
    static char colorOf(std::uint32_t pixel) {
        const std::uint32_t strong = pixel & 0xC0C0C0;
        return strong == 0xC00000 ? 'r' : strong == 0xC000 ? 'g' : strong == 0xC0 ? 'b' : '?';
    }
    static char colorAt(Point p) { return colorOf(drawToPixels(stage(), {p.x, p.y, 1, 1}).at(0, 0)); }

    /// Within the video at normal size.
    static constexpr Point kVideo{300, 400};
    StandInHost host;
};
using MediaWindow = MediaCorner;

TEST_F(MediaCorner, AChildPicksACartoonWatchesOnIntoTheNextAndGoesBack) {
    Corner corner(host);
    Rig& rig = corner.rig;
    EXPECT_FALSE(Rig::showing("VideoButton"));
    corner.open();
    EXPECT_FALSE(Rig::showing("StartScene"));
    EXPECT_EQ(stage().orientation(), Orientation::RotatedRight);
    EXPECT_EQ(rig.sounds.volumeOf("sd_bg_start"), 0);

    EXPECT_EQ(Corner::node("b2").child<TextField>("txt").text(), "7-10");
    corner.tap("b2");
    EXPECT_FALSE(Rig::showing("item1"));
    rig.drag({900, 800}, {900, 400});
    rig.run(1);
    corner.tap("toBeContinued");
    EXPECT_FALSE(Rig::showing("vplayer"));
    corner.tap("item9");
    EXPECT_EQ(dynamic_cast<Clip&>(Corner::node("poster")).currentFrame(), 9) << "the cartoon's picture until it shows";
    EXPECT_TRUE(Rig::showing("loading"));
    ASSERT_TRUE(corner.watchUntil("00:01/00:04"));
    EXPECT_FALSE(Rig::showing("poster"));
    EXPECT_EQ(stage().art->bounds(), (Rect{96, 251, 1280, 720}));

    const Clip& lastFace = Corner::node("item10").clip("bg");
    ASSERT_TRUE(corner.watchUntil([&] { return lastFace.currentFrame() == 2; }));
    ASSERT_TRUE(corner.watchUntil([&] { return rig.countTraced("PlayStop") == 2; }));
    EXPECT_FALSE(host.requests("/cartoons/10_en.mp4").empty());
    EXPECT_FALSE(Corner::showsPauseSign());
    corner.tap("playMc");
    EXPECT_TRUE(corner.watchUntil("00:01"));

    corner.tap("btnBack");
    EXPECT_FALSE(stage().art);
    rig.drag({900, 400}, {900, 1000});
    rig.run(1);
    corner.tap("btnBack");
    EXPECT_TRUE(Rig::showing("StartScene"));
    EXPECT_EQ(stage().orientation(), Orientation::Default);
    EXPECT_GT(rig.sounds.volumeOf("sd_bg_start"), 0);
    rig.tap(Corner::node("VideoButton"));
    EXPECT_TRUE(Rig::showing("item9"));
}

TEST_F(MediaCorner, TheListAndThePlayerShowWholeAndFillTheScreenFromTabletToWidePhone) {
    const auto isWithin = [](const Rect& box, const Rect& area) { return box.intersection(area) == box; };
    for (const auto& [width, height] : {std::pair{1440, 1080}, {1920, 1080}, {2520, 1080}}) {
        SCOPED_TRACE(width);
        Corner corner(host, {.width = width, .height = height});
        corner.open();
        // Cartoons 1-6, then 7-10 and the tile that promises more.
        for (const auto& [button, page, tiles] : {std::tuple{"b1", "p0", 6}, {"b2", "p1", 5}}) {
            corner.tap(button);
            const Node& layer = Corner::node(page);
            ASSERT_EQ(layer.numChildren(), tiles) << page;
            double lowest = 0;
            for (const Ref<Node>& tile : layer.children()) {
                const Rect box = tile->globalBounds();
                EXPECT_TRUE(isWithin(box, stage().area())) << tile->name;
                lowest = std::max(lowest, box.bottom());
            }
            EXPECT_LT(height - lowest, height / 6.0) << "the wall under the tiles of " << page;
        }

        corner.tap("item7");
        const Rect set = Corner::node("vpBg").globalBounds();
        EXPECT_TRUE(isWithin(set, stage().area())) << "the whole television, antenna and feet";
        EXPECT_FALSE(set.intersects(Corner::node("moviesView").child("movieList").globalBounds()));
    }
}

TEST_F(MediaCorner, ANewCartoonIsAnnouncedOnceOverAllRuns) {
    const TempFolder records;
    const auto isAnnounced = [&] {
        Corner corner(host, {.dataFolder = records.path()});
        EXPECT_TRUE(corner.load());
        const bool shown = Rig::showing("newMovieHint");
        if (shown) corner.tap("btnClose");
        MoviesController::getInstance().showNewVideoMessage();
        EXPECT_FALSE(Rig::showing("newMovieHint"));
        return shown;
    };
    EXPECT_TRUE(isAnnounced());
    EXPECT_FALSE(isAnnounced());
    host.patchAppInfo({{"movieSetting", {{"newVideo", "11"}}}});
    EXPECT_TRUE(isAnnounced());
}

TEST_F(MediaCorner, PausesSeeksAndFillsTheScreenOnEitherSurface) {
    listTestCard();
    for (const bool hasPlane : {true, false}) {
        SCOPED_TRACE(hasPlane);
        RigOptions options;
        options.device.hasVideoPlane = hasPlane;
        Corner corner(host, options);
        corner.open();
        corner.tap("item1");
        corner.fill();
        EXPECT_EQ(colorAt(kVideo), 'r');
        EXPECT_EQ(stage().art != nullptr, hasPlane);

        corner.tap("playMc");
        corner.dragThumb(4.5 / 8);
        corner.fill();
        corner.rig.run(6);
        EXPECT_EQ(Corner::time(), "00:04/00:08");
        EXPECT_EQ(colorAt(kVideo), 'g');
        EXPECT_EQ(Corner::bar().alpha, 1);
        corner.tap("playMc");
        corner.dragThumb(2.3 / 8);
        corner.fill();
        EXPECT_EQ(colorAt(kVideo), 'b');
        ASSERT_TRUE(corner.watchUntil("00:03"));

        stage().setActive(false);
        corner.rig.run(2);
        stage().setActive(true);
        corner.rig.frame();
        EXPECT_EQ(Corner::time(), "00:03/00:08");
        EXPECT_TRUE(Corner::showsPauseSign());

        corner.tap("btnFullScreen");
        EXPECT_FALSE(Rig::showing("item1"));
        stage().resize(2400, 1080);
        EXPECT_EQ(Corner::bar().y, 1080 - 157 * 1.25);
        EXPECT_TRUE(!hasPlane || stage().art->bounds() == (Rect{240, 0, 1920, 1080}));
        const Rect nextPicture = hasPlane ? Rect{240, 0, 1920, 1080} : Rect{44, 50, 1280, 720};
        EXPECT_EQ(Corner::shell().child("moviesView.vplayer.poster").globalBounds(), nextPicture);
        stage().resize(1920, 1080);
        corner.tap("btnFullScreen");
        EXPECT_EQ(Corner::node("vplayer").position(), (Point{52, 201}));
        EXPECT_NE(colorAt(kVideo), '?');
    }
}

TEST_F(MediaWindow, ShowsEachSecondsPictureAndTheSoundKeepsStepWhileTheGameIsMuted) {
    listTestCard();
    Window window({.size = {640, 360}, .offscreen = true});
    Corner corner(host, {.width = 640, .height = 360});
    corner.open();
    corner.tap("item1");
    corner.fill();
    std::string seen;
    std::string heard;
    int frames = 0;
    // A loudspeaker that takes a frame's worth of samples each frame.
    ASSERT_TRUE(corner.watchUntil([&, last = nowMs()]() mutable {
        if (std::exchange(last, nowMs()) == nowMs() || corner.isFilling()) return seen.size() == 6;
        std::vector<std::int16_t> buffer(std::size_t{Soundtrack::kRate} / 60 * Soundtrack::kChannels);
        corner.rig.sounds.soundtrack->mixInto(buffer);
        if (++frames % 30 != 15) return seen.size() == 6;
        window.draw();
        seen += colorOf(window.readPixels({640, 360}).at(100, 130));
        heard += std::ranges::max(buffer) > 5000 ? '#' : '.';
        return seen.size() == 6;
    }));
    EXPECT_EQ(seen, "rrggbb");
    EXPECT_EQ(heard, "..##..");
    EXPECT_EQ(corner.rig.sounds.volumeOf("sd_bg_start"), 0);
}

TEST_F(MediaCorner, OnATabletTheBarAndTheBackButtonHideWhileACartoonPlaysAndAClosedStreamIsNoEnd) {
    listTestCard();
    Corner corner(host, {.width = 1024, .height = 768});
    corner.open();
    corner.tap("item2");
    corner.fill();
    EXPECT_EQ(Corner::node("listBg").globalBounds().height, 160);
    corner.tap("item1");
    const Point playButton = Corner::node("playMc").localToGlobal({});
    ASSERT_TRUE(corner.watchUntil("00:04"));
    EXPECT_TRUE(Rig::showing("btnBack"));
    ASSERT_TRUE(corner.watchUntil("00:06"));
    EXPECT_FALSE(Rig::showing("btnBack") || Rig::showing("ctrlBar"));
    corner.rig.tap(playButton);
    EXPECT_TRUE(Rig::showing("btnBack"));
    EXPECT_TRUE(Corner::showsPauseSign());

    const Clip& second = Corner::node("item2").clip("bg");
    EXPECT_EQ(second.currentFrame(), 1);
    EXPECT_TRUE(corner.watchUntil([&] { return second.currentFrame() == 2; }));
}

TEST_F(MediaCorner, ABadStreamIsTracedEndsNoCartoonAndLeavesTheWayBackOpen) {
    StandInHost stranger;
    serveCartoons(stranger);
    host.serve("/garbage.mp4", {std::string(50000, 'x')});
    host.serve("/elsewhere.mp4", {.redirect = stranger.address(kTestCardPath)});
    host.inject("/cartoons/1_en.mp4", Fault::CutOff);
    host.inject("/cartoons/2_en.mp4", Fault::Hang);
    host.inject("/cartoons/3_en.mp4", Fault::Stall);
    const std::pair<std::string, std::string> cases[]{
        {host.address("/missing.mp4"), "NotFound"},         {host.address("/garbage.mp4"), "NotFound"},
        {stranger.address(kTestCardPath), "NotFound"},      {host.address("/elsewhere.mp4"), "NotFound"},
        {"file:///dev/zero", "only http and https"},        {host.address("/cartoons/1_en.mp4"), "Failed"},
        {host.address("/cartoons/2_en.mp4"), "选择了视频"}, {host.address("/cartoons/3_en.mp4"), "PlayStart"}};
    for (const auto& [address, line] : cases) {
        SCOPED_TRACE(address);
        listTestCard(address);
        Corner corner(host);
        corner.open();
        corner.tap("item1");
        const std::string& expected = line;
        ASSERT_TRUE(corner.watchUntil([&] { return corner.rig.countTraced(expected) > 0; }));
        corner.rig.run(4.5);
        EXPECT_EQ(corner.rig.countTraced("PlayStop"), 0);
        corner.tap("btnBack");
        corner.tap("item2");
        corner.fill();
        EXPECT_EQ(colorAt(kVideo), 'r');
    }
    EXPECT_TRUE(stranger.requests(kTestCardPath).empty());
}

TEST_F(MediaCorner, ADamagedSkinOrAnUnusableSettingLeavesTheCornerShut) {
    const auto expectShut = [&](std::string_view line) {
        Corner corner(host);
        EXPECT_FALSE(corner.load());
        EXPECT_EQ(corner.rig.countTraced(line), 1) << line;
        MoviesController::getInstance().show();
        EXPECT_TRUE(Rig::showing("StartScene"));
    };
    host.serve(kSkinPath, {"no archive"});
    expectShut("res failed");

    auto files = skinFiles();
    files.erase("pictures/corner/shrink.svg"); // Not on any first frame.
    host.serve(kSkinPath, {zipOf(files)});
    expectShut("corner/shrink");

    files = skinFiles();
    std::string& clips = files.at("clips/corner.clip");
    clips.insert(clips.find("name=thumb") + 5, "lost");
    host.serve(kSkinPath, {zipOf(files)});
    expectShut("no child is named thumb");

    for (const Json& setting : {Json{{"limit", 0}}, Json()}) {
        host.patchAppInfo({{"movieSetting", setting}});
        expectShut("no usable movieSetting");
    }
}

} // namespace
} // namespace wok::test
