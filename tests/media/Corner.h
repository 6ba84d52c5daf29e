// The launched game at its title scene, with the stand-in host serving the cartoons.
#pragma once

#include "media/MoviesController.h"
#include "platform/display/DrawList.h"
#include "platform/display/TextField.h"
#include "services/ExternalResManager.h"
#include "support/host/Cartoons.h"

#include <gtest/gtest.h>

namespace wok::test {

struct Corner {
    Corner(StandInHost& itsHost, RigOptions options = {}) : host(itsHost), rig(pointedAt(itsHost, std::move(options))) {
        rig.launch();
        EXPECT_TRUE(rig.waitFor([] { return ExternalResManager::getInstance().isResReady; }));
        EXPECT_TRUE(rig.runUntil([] { return Rig::showing("playButton"); }));
        rig.run(1);
    }
    static RigOptions pointedAt(const StandInHost& host, RigOptions options) {
        options.settings = host.settings();
        return options;
    }
    static Node& shell() { return stage().childAt(0); }

    /// False if the corner is not ready once the skin has been dealt with.
    bool load() {
        const auto& information = ExternalResManager::getInstance();
        MoviesController& corner = MoviesController::getInstance();
        corner.load(host.address(kSkinPath), shell(), information.getMoviesConfig(), information.getMovieSetting());
        if (rig.countTraced("load res")) rig.waitFor([&] { return corner.isReady() || rig.countTraced("res failed"); });
        rig.run(0.7);
        return corner.isReady();
    }
    /// Goes by the popup to the list.
    void open() {
        ASSERT_TRUE(load());
        tap("btnVideo");
    }

    static Node& node(std::string_view name) {
        Node* found = Rig::showing(name);
        if (!found) throw std::runtime_error(std::string(name) + " does not show");
        return *found;
    }
    /// A picture from the host takes no touch until it has been painted, as it is here.
    void tap(std::string_view name) {
        const Rect box = node(name).globalBounds();
        drawToPixels(stage(), box);
        rig.tap(box.center());
    }
    static Node& bar() { return shell().child("moviesView.vplayer.ctrlBar"); }
    static std::string time() { return bar().child<TextField>("timeTxt").text(); }
    static bool showsPauseSign() { return bar().clip("playMc").currentFrame() == 2; }
    void dragThumb(double ratio) {
        const Node& thumb = bar().child("thumb");
        const Rect track = bar().child("pbarBg").globalBounds();
        const Point from = thumb.localToGlobal({});
        rig.drag(from, {track.x + ratio * track.width, from.y});
    }

    /// Whether the stream waits for its thread, by the last notice in the trace that says so.
    bool isFilling() const {
        const auto last = std::find_if(rig.traced.rbegin(), rig.traced.rend(), [](const std::string& line) {
            return line.ends_with("BufferFull") || line.ends_with("BufferEmpty") || line.ends_with("SeekStart");
        });
        return last == rig.traced.rend() || !last->ends_with("BufferFull");
    }
    void fill() {
        ASSERT_TRUE(rig.waitFor([this] { return !isFilling() && !Rig::showing("loading"); }));
    }
    /// The game's clock stands still whenever the stream fills.
    bool watchUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 3000 && !done(); ++frame) {
            rig.waitFor([&] { return done() || (!isFilling() && !Rig::showing("loading")); });
            if (!done()) rig.frame();
        }
        return done();
    }
    bool watchUntil(std::string_view elapsed) {
        return watchUntil([elapsed] { return time().starts_with(elapsed); });
    }

    StandInHost& host;
    Rig rig;
};

} // namespace wok::test
