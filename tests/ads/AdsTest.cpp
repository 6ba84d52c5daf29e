#include "ads/GdtBridge.h"
#include "platform/core/Files.h"
#include "support/Player.h"
#include "support/host/StandInHost.h"

#include <gmock/gmock.h>

namespace wok::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

constexpr const char* kConfigPath = StandInHost::kAdConfigPath;

// Answers every call with true, so a query such as isVideoReady succeeds as soon as this is
// installed.
struct ScriptedExtension : NativeExtension {
    /// The arguments of each call, by function.
    std::map<std::string, std::vector<Json>> calls;

    Json call(const std::string& function, const Json& arguments) override {
        calls[function].push_back(arguments);
        return true;
    }
};

// The rig shares ownership, so the returned reference holds only while the rig keeps this
// extension.
ScriptedExtension& installExtension(Rig& rig) {
    const auto extension = std::make_shared<ScriptedExtension>();
    rig.outside->extension = extension;
    return *extension;
}

// Tells that start-up has moved on from the launch picture.
bool logoShows() { return Rig::showing("LoadingLogoClip"); }

TEST(AdStartUp, OnAndroidTheSplashAdHoldsTheLaunchPictureUntilItsFirstStatus) {
    StandInHost host;
    host.serve(kConfigPath, {R"({"bannerPosition": 1, "own": "key"})"});
    Rig rig({.device = androidPhone(), .settings = host.settings()});
    ScriptedExtension& extension = installExtension(rig);
    rig.launch();
    ASSERT_TRUE(rig.waitFor([&] { return extension.calls.contains("init"); }));
    // A single matcher, so a second request for the configuration would fail too. The digits after
    // _r are left open.
    EXPECT_THAT(host.requests(kConfigPath),
                ElementsAre(MatchesRegex(R"(/getConfig.php\?id=example.quillmere.littlewok&_r=0\.[0-9]+)")));
    // The argument is JSON in a string, parsed on both sides so that key order does not matter.
    // Keys missing from the answer are still sent, and the unfamiliar one, own, is passed along.
    EXPECT_EQ(Json::parse(extension.calls["init"][0][0].get<std::string>()),
              Json::parse(R"({"appId": "", "splashId": "", "bannerId": "", "bannerPosition": 1, "interstitialId": "",
                              "videoId": "", "nativeId": "", "own": "key"})"));
    // Twice the 10 s allowed to a silent host, which shows that the limit no longer applies once
    // init has been called.
    rig.run(20);
    EXPECT_TRUE(Rig::showing("LaunchScreen"));

    extension.onStatus("ads", R"({"type": "splash", "action": "show"})");
    EXPECT_TRUE(logoShows());
    Player(rig).playUntilShowing("StartScene");
    extension.onStatus("ads", R"({"type": "splash", "action": "closed"})");
    EXPECT_FALSE(logoShows());
}

TEST(AdStartUp, GoesOnWithoutASplashWhenThereIsNoConfigurationOrNoAdNetwork) {
    // The defaults describe a phone on which all is well, so each row spells out only what departs
    // from that.
    struct Case {
        std::string answer;
        Fault fault = Fault::None;
        Device device = androidPhone();
        bool hasExtension = true;
    };
    // Well-formed JSON nested 100,000 levels deep, enough to exhaust the stack of a parser that
    // recurses for each level.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The first six rows go wrong by their answer alone. The last three carry a usable one, so the
    // server error, the device or the absent extension is the sole cause.
    for (const Case& c : std::vector<Case>{{"<html>"},
                                           {"null"},
                                           {"false"},
                                           {"0"},
                                           {R"("")"},
                                           {deep},
                                           {"{}", Fault::ServerError},
                                           {.answer = "{}", .device = iPad()},
                                           {.answer = "{}", .hasExtension = false}}) {
        // Cut to ten characters, since the nested answer would fill the log.
        SCOPED_TRACE(c.answer.substr(0, 10));
        StandInHost host;
        host.serve(kConfigPath, {c.answer});
        host.inject(kConfigPath, c.fault);
        Rig rig({.device = c.device, .settings = host.settings()});
        // Made in every case so that its calls can be checked below, but installed only where the
        // case has one.
        const auto extension = std::make_shared<ScriptedExtension>();
        if (c.hasExtension) rig.outside->extension = extension;
        rig.launch();
        EXPECT_TRUE(rig.waitFor(logoShows));
        EXPECT_THAT(extension->calls, IsEmpty());
    }
}

TEST(AdStartUp, AHostThatHangsIsGivenTenSecondsOfTickTime) {
    StandInHost host;
    host.inject(kConfigPath, Fault::Hang);
    Rig rig({.device = androidPhone(), .settings = host.settings()});
    const ScriptedExtension& extension = installExtension(rig);
    rig.launch();
    // The clock of interest starts with the request, so the test waits for the host to receive it
    // before ticking.
    ASSERT_TRUE(rig.waitFor([&] { return !host.requests(kConfigPath).empty(); }));
    rig.run(9.9);
    // Time away does not count: 9.9 + 5 s would be past the limit, yet the logo must wait until
    // active time reaches 9.9 + 0.2 = 10.1 s.
    stage().setActive(false);
    rig.run(5);
    stage().setActive(true);
    EXPECT_FALSE(logoShows());
    rig.run(0.2);
    EXPECT_TRUE(logoShows());

    host.inject(kConfigPath, Fault::None);
    // Start-up has gone on to its next request by then, and the extension must still not have been
    // called.
    ASSERT_TRUE(rig.waitFor([&] { return !host.requests(StandInHost::kLibraryPath).empty(); }));
    EXPECT_THAT(extension.calls, IsEmpty());
}

TEST(GdtBridge, AMissingExtensionIsAFaultOnlyOnAndroidAndTheDesktopSaysOnceThatItHasNone) {
    for (const bool android : {false, true}) {
        // No extension is installed. Two toasts tell a message repeated for each call, as on
        // Android, from one given once, as on the desktop.
        Rig rig({.device = android ? androidPhone() : desktop()});
        GdtBridge::getInstance().makeToast("one");
        GdtBridge::getInstance().makeToast("two");
        EXPECT_EQ(rig.countTraced("[GdtBridge] error: the extension context is missing"), android ? 2 : 0);
        EXPECT_EQ(rig.countTraced("[GdtBridge] no ad extension on this system"), android ? 0 : 1);
    }
}

TEST(GdtBridge, TurnsStatusMessagesIntoEvents) {
    Rig rig({.device = androidPhone()});
    EXPECT_FALSE(GdtBridge::getInstance().isVideoReady());
    const ScriptedExtension& extension = installExtension(rig);
    GdtBridge& bridge = GdtBridge::getInstance();
    EXPECT_TRUE(bridge.isVideoReady());

    const Owner owner;
    std::string seen;
    // Each listener writes what it received into seen, so one string shows both which event fired
    // and what it carried.
    bridge.on("interstitial_complete", owner, [&](const InterstitialAdEvent& e) { seen = e.adShowed ? "ran" : "cut"; });
    bridge.on("ad_complete", owner, [&] { seen = "native"; });
    bridge.on("banner received", owner, [&](const BannerAdEvent& e) { seen = Json{e.screenWidth, e.adHeight}.dump(); });
    for (const char* type : {"video_complete", "video_event"}) {
        bridge.on(type, owner, [&](const VideoAdEvent& e) { seen = e.type + e.extraData.dump(); });
    }
    // An empty expectation means that no listener fires, as for a type that is not a string or
    // text that is not JSON. In the video rows the text "true" comes out as a boolean, and an
    // event name arrives as video_event with the name under message.
    for (const auto& [status, expected] : std::vector<std::pair<std::string, std::string>>{
             {R"({"type": "interstitial", "action": "closed", "complete": "true"})", "ran"},
             {R"({"type": "interstitial", "action": "closed", "complete": "false"})", "cut"},
             {R"({"type": "interstitial", "action": "show"})", ""},
             {R"({"type": "native", "action": "complete"})", "native"},
             {R"({"type": "banner", "action": "show", "width": 1080, "height": 150})", "[1080,150]"},
             {R"({"type": "video", "action": "complete", "complete": "true"})", R"(video_complete{"complete":true})"},
             {R"({"type": "video", "event": "e", "extra": 7})", R"(video_event{"extra":7,"message":"e"})"},
             {R"({"type": 3})", ""},
             {"{", ""}}) {
        // Without this, a status that raises nothing would show the previous row's result.
        seen.clear();
        extension.onStatus("ads", status);
        EXPECT_EQ(seen, expected) << status;
    }
}

TEST(GDTController, OnAndroidTheKeysAskBeforeQuitting) {
    Rig rig({.device = androidPhone()});
    rig.launch();
    Player(rig).playUntilShowing("StartScene");
    // The order matters: No keeps the game running for the second turn, while Yes ends it.
    for (const auto& [key, button] : {std::pair{Key::Back, "btnNo"}, {Key::Home, "btnYes"}}) {
        EXPECT_FALSE(runtime().isQuitting());
        EXPECT_TRUE(stage().pressKey(key));
        // The second press must be taken as well, but without stacking another dialog: one answer
        // leaves no Alert showing.
        EXPECT_TRUE(stage().pressKey(key));
        rig.run(1);
        rig.tap(Rig::showing("Alert")->child("card").child(button));
        EXPECT_FALSE(Rig::showing("Alert"));
    }
    EXPECT_TRUE(runtime().isQuitting());
}

TEST(WechatInfo, ALongPressSavesTheCodeAndOnlyASaveIsAnnounced) {
    Rig rig({.device = androidPhone()});
    ScriptedExtension& extension = installExtension(rig);
    rig.launch();
    Player(rig).playUntilShowing("ButtonWechat");
    rig.tap(*Rig::showing("ButtonWechat"));
    // Kept for the whole test, because closing only hides the panel and the next tap on the button
    // shows the same node again.
    const Node* panel = Rig::showing("WechatInfo");
    ASSERT_TRUE(panel);
    const auto jinglePlays = [&] { return rig.sounds.isPlaying("FX_ADD_WECHAT"); };
    EXPECT_TRUE(jinglePlays());
    rig.tap(Point{1800, 1000});
    EXPECT_FALSE(panel->visible);
    EXPECT_FALSE(jinglePlays());

    rig.tap(*Rig::showing("ButtonWechat"));
    // A reference into a std::map stays valid while other functions add their entries.
    std::vector<Json>& toasts = extension.calls["makeToast"];
    EXPECT_EQ(toasts.back(), (Json{"长按二维码保存到手机相册", 1}));
    toasts.clear();
    // The spot is worked out once, while the panel is open. The 2 s after the release leave time
    // for a save and its toast.
    const auto hold = [&, spot = Rig::spotOn(panel->child("wechat")).value()](double seconds) {
        rig.press(spot);
        rig.run(seconds);
        rig.release(spot);
        rig.run(2);
    };
    // Too short to save; the next hold is longer but meets a failing album. Neither may raise a
    // toast.
    hold(1.4);
    rig.outside->albumFails = true;
    hold(2);
    EXPECT_THAT(toasts, IsEmpty());
    rig.outside->albumFails = false;
    // Holding on for 4 s must still save once, as the single album entry and the single toast
    // show.
    hold(4);
    EXPECT_THAT(rig.outside->album, ElementsAre(readFile(runtime().environment().assetFolder / "wechat.png").value()));
    EXPECT_EQ(Json(toasts).dump(), R"([["已保存到相册",1]])");
    EXPECT_TRUE(panel->visible);
}

} // namespace
} // namespace wok::test
