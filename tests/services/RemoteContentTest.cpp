// The app information and all that it feeds, in the real game against the stand-in host.
#include "controller/ScreenSolution.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/TextField.h"
#include "platform/system/Folders.h"
#include "platform/web/WebView.h"
#include "services/ExternalResManager.h"
#include "services/GameCenter.h"
#include "services/ParentCenter.h"
#include "services/ParentCheck.h"
#include "support/Player.h"
#include "support/host/StandInHost.h"
#include "ui/CrossPromo.h"
#include "ui/NetworkMonitor.h"

#include <gmock/gmock.h>

namespace wok::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;

constexpr const char* kInfoPath = StandInHost::kAppInfoPath;
constexpr const char* kLibraryPath = StandInHost::kLibraryPath;

class RemoteContent : public testing::Test {
protected:
    /// Starts the game afresh and plays up to the title scene.
    void launch(RigOptions options = {}) {
        options.settings = host.settings();
        options.settings.packagerPrefix = "example.";
        rig.emplace(options);
        rig->launch();
        ASSERT_TRUE(rig->waitFor([] { return Rig::showing("LoadingLogoClip"); }));
        stage().children().front()->dispatch("LoadCompleted");
    }
    void launchAndLoad(const RigOptions& options = {}) {
        launch(options);
        awaitLibrary();
    }
    void awaitLibrary() {
        ASSERT_TRUE(rig->waitFor([] { return manager().isResReady; }));
    }
    void awaitTraced(std::string_view text, int times = 1) {
        ASSERT_TRUE(rig->waitFor([&] { return rig->countTraced(text) >= times; })) << text;
    }
    /// What a tap on the node opens: the part after "#", which tells the sample links apart.
    std::string opens(const Node& node) {
        if (!Rig::spotOn(node)) return "no touch";
        rig->tap(node);
        const std::vector<std::string> opened = std::exchange(rig->outside->opened, {});
        return opened.empty() ? "" : opened[0].substr(opened[0].find('#') + 1);
    }
    /// A tile takes touches once its picture has been painted, as it is here.
    std::vector<std::string> columnLinks() {
        Rig::screenshot();
        std::vector<std::string> links;
        for (const Ref<Node>& tile : tiles()) links.push_back(opens(*tile));
        return links;
    }

    static ExternalResManager& manager() { return ExternalResManager::getInstance(); }
    static const std::vector<Ref<Node>>& tiles() { return CrossPromo::getInstance().child("cpItemsLayer").children(); }
    static Clip& screen(const std::string& symbol) { return stage().add<Clip>(symbol); }

    StandInHost host;
    std::optional<Rig> rig;
};

TEST_F(RemoteContent, TheColumnMovesOnWithEachReturnToTheTitle) {
    launchAndLoad();
    EXPECT_THAT(host.requests(kInfoPath),
                ElementsAre(MatchesRegex(R"(/appinfo/getinfo/\?version=2&orien=landscape&app_id=quillmere.littlewok)"
                                         R"(&platform=xiaomi&_cache=0\.[0-9]+)")));
    EXPECT_THAT(columnLinks(), ElementsAre("train", "fish", "paint", "garden"));
    rig->run(1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tiles()[i]->position(), (Point{120, 156.0 + 256 * i}));
        EXPECT_EQ(tiles()[i]->scaleX, 1);
        EXPECT_EQ(tiles()[i]->child("c").bounds().width, 160);
    }

    Player(*rig).playUntilShowing("btnHome");
    EXPECT_FALSE(Rig::shows(*tiles()[0]));
    EXPECT_FALSE(Rig::showing("btnMore"));
    rig->run(3);
    rig->tap(*Rig::showing("btnHome"));
    // Both the shell and the new title scene switch to title mode.
    EXPECT_THAT(columnLinks(), ElementsAre("paint", "garden", "rocket", "drum"));
}

TEST_F(RemoteContent, AResizePlacesTheColumnAgainBesideTheRabbit) {
    launchAndLoad();
    ASSERT_TRUE(rig->runUntil([] { return Rig::showing("RabbitGreeting"); }));
    const std::vector<std::string> links = columnLinks();
    for (const auto& [width, height] : {std::pair{1280, 720}, {2520, 1080}, {1024, 768}, {1920, 1080}}) {
        stage().resize(width, height);
        rig->frame();
        const Rect rabbit = Rig::showing("RabbitGreeting")->globalBounds();
        for (const Ref<Node>& tile : tiles()) {
            const Rect box = tile->globalBounds();
            EXPECT_EQ(tile->scaleX, ScreenSolution::getInstance().scale) << width;
            EXPECT_EQ(box.intersection(stage().area()), box) << width << " " << tile->name;
            // Half a tile of room from the picture, however the rabbit moves.
            EXPECT_GT(rabbit.x - tile->child("c").globalBounds().right(), 96 * tile->scaleX) << width << tile->name;
        }
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tiles()[i]->position(), (Point{120, 156.0 + 256 * i}));
    EXPECT_EQ(columnLinks(), links) << "the window of thumbs stays";
}

TEST_F(RemoteContent, FewAndFaultyThumbsStillFillAPadsColumn) {
    host.patchAppInfo(Json::parse(R"({"thumbs": [{"id": "fish", "view": "nothing"}, {"id": "new", "view": "drum"}, 7],
                                      "covers": {}, "apps": [3], "parentMessage": ["x"]})"));
    launchAndLoad({.width = 2048, .height = 1536});
    // A tile without a picture takes no touch.
    EXPECT_THAT(columnLinks(), ElementsAre("no touch", "", "no touch", "no touch", ""));
    EXPECT_EQ(tiles()[0]->child("c").numChildren(), 0);
    EXPECT_EQ(tiles()[4]->child("c").numChildren(), 1);
    GameCenter::getInstance().init(screen("GameCenterView"));
    manager().showMoreApps();
    rig->run(8);

    host.patchAppInfo({{"thumbs", nullptr}});
    launchAndLoad();
    EXPECT_THAT(tiles(), IsEmpty());
}

TEST_F(RemoteContent, TheStepThatFailedOnTheNetworkIsRepeatedEveryTenSeconds) {
    host.inject(kInfoPath, Fault::ServerError);
    host.inject(kLibraryPath, Fault::CutOff);
    launch();
    awaitTraced("answered 500");
    rig->run(9.9);
    EXPECT_EQ(host.requests(kInfoPath).size(), 1);
    host.inject(kInfoPath, Fault::None);
    rig->run(0.2);
    awaitTraced("load error", 2);
    host.inject(kLibraryPath, Fault::None);
    rig->run(10.1);
    awaitLibrary();

    const std::vector<std::string> requests = host.requests(kInfoPath);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_NE(requests[0], requests[1]);
    EXPECT_EQ(host.requests(kLibraryPath).size(), 2);
}

TEST_F(RemoteContent, ALibraryThatArrivesDamagedOrTooLargeIsGivenUp) {
    std::size_t runs = 0;
    for (const Fault fault : {Fault::None, Fault::Endless}) {
        host.serve(kLibraryPath, {"PK, but no archive"});
        host.inject(kLibraryPath, fault);
        launch();
        awaitTraced("parse error");
        rig->run(30);
        EXPECT_EQ(host.requests(kLibraryPath).size(), ++runs);
        EXPECT_FALSE(manager().isResReady);
    }
}

TEST_F(RemoteContent, ABadPictureLeavesItsTileEmptyAndTheRestOfTheLibraryInUse) {
    host.serveFirstThumb("not a picture");
    launchAndLoad();
    awaitTraced("train.svg: not a PNG");
    ASSERT_EQ(tiles().size(), 4);
    EXPECT_THAT(tiles()[0]->child("c").children(), IsEmpty());
    for (int i = 1; i < 4; ++i) EXPECT_THAT(tiles()[i]->child("c").children(), Not(IsEmpty()));
    EXPECT_EQ(host.requests(kLibraryPath).size(), 1);
}

TEST_F(RemoteContent, InformationThatCannotBeReadIsGivenUp) {
    std::size_t runs = 0;
    const std::string endless = Json{{"resURL", host.address(kLibraryPath)}, {"thumbs", std::vector(200000, 0)}}.dump();
    const std::string tooLarge = R"({"resURL": ")" + std::string(600 << 10, 'a') + R"("})";
    for (const char* answer : {"<html>", "[1, 2]", R"({"resURL": 5})", endless.c_str(), tooLarge.c_str()}) {
        host.serve(kInfoPath, {answer});
        launch();
        awaitTraced("parse error");
        rig->run(30);
        EXPECT_EQ(host.requests(kInfoPath).size(), ++runs);
        EXPECT_FALSE(manager().isResReady);
    }
    EXPECT_THAT(host.requests(kLibraryPath), IsEmpty());
}

TEST_F(RemoteContent, TheNetworkGateWaitsForTheHostAndThenShowsTheProgress) {
    host.stop();
    launch();
    awaitTraced("is not reachable");
    const Node& gate = NetworkMonitor::getInstance();
    EXPECT_FALSE(gate.visible);
    manager().showParentCenter();
    rig->tap(gate.child("hintView.retryBtn"));
    EXPECT_TRUE(Rig::showing("waitView"));
    rig->run(5.1);
    rig->tap(gate.child("hintView.retryBtn"));

    host.inject(kLibraryPath, Fault::Stall);
    host.start();
    const Node& progress = gate.child("loadingProgressView");
    ASSERT_TRUE(rig->waitFor([&] {
        rig->frame();
        return progress.child<TextField>("progressTxt").text() == "50%";
    }));
    EXPECT_EQ(progress.clip("progressBar").currentFrame(), 50);
    rig->run(6);
    EXPECT_TRUE(Rig::shows(progress));
    EXPECT_FALSE(Rig::showing("hintView") || Rig::showing("waitView"));

    host.inject(kLibraryPath, Fault::None);
    awaitLibrary();
    EXPECT_FALSE(gate.visible);
    EXPECT_EQ(host.requests(kInfoPath).size(), 1);
}

TEST_F(RemoteContent, TheMoreAppsPageTurnsItsCoversAndOpensItsLinks) {
    launchAndLoad({.width = 1280, .height = 720});
    Clip& page = screen("GameCenterView");
    GameCenter::getInstance().init(page);
    EXPECT_FALSE(page.visible);
    manager().showMoreApps();
    const Node& content = page.child("content");
    EXPECT_EQ(content.child("apps.garden").position(), (Point{978, 394}));
    EXPECT_EQ(content.child("apps.rocket").position(), (Point{0, 788}));
    EXPECT_FALSE(content.find("apps.drum"));
    EXPECT_EQ(opens(content.child("apps.fish")), "fish");

    for (const char* cover : {"train", "fish", "rocket", "train"}) {
        EXPECT_EQ(opens(content.child("covers")), cover);
        rig->run(6.7);
    }
    for (int i = 0; i < 4; ++i) rig->drag({300, 700}, {300, 100});
    rig->run(3);
    EXPECT_THAT(rig->outside->opened, IsEmpty()) << "scrolling is no tap";
    EXPECT_NEAR(content.globalBounds().bottom(), 730, 1);
    EXPECT_EQ(opens(content.child("rateView.btnRate")), "rate");

    rig->tap(page.child("btnClose"));
    rig->run(7);
    manager().showMoreApps();
    EXPECT_EQ(content.y, 0);
    EXPECT_EQ(opens(content.child("btnDownload")), "fish");
}

TEST_F(RemoteContent, OnAndroidOnlyTheDownloadButtonsOpenAnApp) {
    launchAndLoad({.device = androidPhone(), .width = 2048, .height = 1536});
    Clip& page = screen("GameCenterView");
    GameCenter::getInstance().init(page);
    manager().showMoreApps();
    EXPECT_EQ(opens(page.child("content.covers")), "");
    EXPECT_EQ(opens(page.child("content.apps.fish.desc")), "");
    EXPECT_EQ(opens(page.child("content.apps.fish.dl")), "fish");
}

TEST_F(RemoteContent, TheParentsPageOpensTheLinksThatItHas) {
    host.patchAppInfo(
        {{"parentMessage", {{"unknown", "https://a.example"}, {"", "https://b.example"}, {"about", nullptr}}}});
    launchAndLoad({.language = "zh-CN"});
    Clip& page = screen("ParentCenterView");
    ParentCenter::getInstance().init(page);
    manager().showParentCenter();
    const Clip& links = page.clip("content.contentView");
    EXPECT_EQ(links.currentFrame(), 2);
    EXPECT_EQ(opens(links.child("about")), "");
    rig->drag({960, 1000}, {960, 100});
    rig->run(3);
    EXPECT_EQ(opens(links.child("contact")), "contact");
    rig->tap(page.child("btnBack"));
    EXPECT_FALSE(page.visible);
}

TEST_F(RemoteContent, TheWebViewLaysOutTheHostsPagesAndHandsTheirLinksOutside) {
    launchAndLoad();
    auto& overlay = CrossPromo::getInstance();
    overlay.child("btnParent").visible = true;
    overlay.child("cpItemsLayer").visible = false;
    rig->tap(overlay.child("btnParent"));
    const auto& view = stage().child<WebView>("webView");
    const auto loaded = [&] { return !view.page().links.empty(); };
    const auto tapLink = [&](std::string_view ending) {
        for (const WebPage::Link& link : view.page().links) {
            if (link.address.ends_with(ending) && !link.box.empty())
                return rig->tap(view.localToGlobal(link.box.center()));
        }
        ADD_FAILURE() << ending;
    };
    ASSERT_TRUE(rig->waitFor(loaded));
    EXPECT_EQ(Rig::screenshot().at(10, 10), 0xFF2FA79B) << "the style sheet colours the heading";
    tapLink("moreapps-huawei.html");
    rig->drag({900, 1000}, {900, 100});
    tapLink("@quillmere.example");
    rig->drag({900, 100}, {900, 1000});
    tapLink("about:blank");
    EXPECT_FALSE(view.onStage());

    overlay.showMoreAppsPage();
    ASSERT_TRUE(rig->waitFor(loaded));
    stage().resize(1024, 768);
    EXPECT_EQ(view.globalBounds().bottomRight().x, 1024);
    tapLink("fish");
    EXPECT_THAT(rig->outside->opened, ElementsAre(host.address("/appresource/pages/moreapps-huawei.html"),
                                                  "mailto:kitchen@quillmere.example", EndsWith("quillmere.fish")));
}

TEST_F(RemoteContent, AWebPageThatCannotBeShownLeavesAWayBack) {
    launchAndLoad();
    std::string nested;
    for (int i = 0; i < 50000; ++i) nested += "<div>";
    std::string tables;
    for (int i = 0; i < 40; ++i) tables += "<table><tr><td>a b";
    int failures = 0;
    for (const Reply& reply : {Reply{nested}, Reply{tables}, Reply{.redirect = "market://details?id=a.game"}}) {
        host.serve("/appresource/pages/moreapps-huawei.html", reply);
        CrossPromo::getInstance().showMoreAppsPage();
        awaitTraced("cannot show", ++failures);
        rig->tap(Point{500, 500});
        EXPECT_FALSE(Rig::showing("webView"));
    }
    EXPECT_THAT(rig->outside->opened, ElementsAre(MatchesRegex(R"(market://details/?\?id=a.game)")));
}

TEST(ParentCheck, OnlyTheRightSumOpensTheGate) {
    Rig rig;
    rig.startServices();
    auto& gate = ParentCheck::getInstance();
    Clip& view = stage().add<Clip>("ParentCheckView");
    gate.init(view);
    int opened = 0;
    const auto number = [&](const std::string& path) {
        return std::stoi(view.child<TextField>("content." + path).text());
    };
    const auto choose = [&](bool rightly) {
        std::map<int, std::string> options;
        for (const std::string name : {"option1", "option2", "option3", "option4", "option5"})
            options[number(name + ".numTxt")] = name;
        ASSERT_EQ(options.size(), 5);
        const std::string right = options.extract(number("inputView.add1") + number("inputView.add2")).mapped();
        rig.tap(view.child("content." + (rightly ? right : options.begin()->second)).localToGlobal({}));
    };

    gate.ask([&] { ++opened; });
    for (int i = 0; i < 30; ++i) {
        choose(false);
        choose(true);
        rig.run(1.2);
        ASSERT_EQ(opened, 0) << "a choice during the shake does not count";
    }
    EXPECT_EQ(view.child("content.inputView").x, 970);
    choose(true);
    rig.run(1.1);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(view.visible);

    gate.ask([&] { ++opened; });
    rig.tap(view.child("btnBack"));
    EXPECT_FALSE(view.visible);
    EXPECT_EQ(opened, 1);
}

TEST(CrossPromo, TheHomeButtonComesTwoSecondsAfterTheLastRequestAndLeavesWithinASecond) {
    Rig rig({.width = 2048, .height = 1536});
    rig.startServices();
    auto& overlay = CrossPromo::getInstance();
    stage().addChild(overlay);
    overlay.setAsGame();
    const auto after = [&](bool show, double seconds) {
        overlay.showHomeBtn(show);
        rig.run(seconds);
        return Rig::spotOn(overlay.child("btnHome")).has_value();
    };
    EXPECT_FALSE(after(false, 1.05));
    EXPECT_FALSE(after(true, 1));
    EXPECT_FALSE(after(false, 3));
    EXPECT_FALSE(after(true, 1));
    EXPECT_FALSE(after(true, 1.9));
    EXPECT_TRUE(after(true, 3));

    overlay.showCollectionBtn(false);
    EXPECT_TRUE(Rig::showing("btnCollection")) << "on a squarish screen the book stays";
}

} // namespace
} // namespace wok::test
