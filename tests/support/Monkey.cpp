#include "support/Monkey.h"

#include "support/Watchdog.h"

namespace wok::test {

namespace {

constexpr int kFingers = 5;
constexpr double kRunMinutes = 15;

/// One run of the game, from its launch.
class Run {
public:
    Run(const RigOptions& options, Random& random) : random_(random), rig_(options) {
        rig_.launch();
        rig_.afterFrame = [this] { watchdog_.check(); };
    }

    void play(double minutes) {
        while (static_cast<double>(nowMs()) < minutes * 60'000) {
            // Mostly the child stays with the dish, or it would never see the later steps.
            mash(random_.between(10, 600), random_.chance(0.12));
            player_.options.overdo = random_.between(0, 6);
            player_.options.juice = random_.between(1, 4);
            const std::int64_t until = nowMs() + random_.between(0, 20'000);
            player_.playUntil([until] { return nowMs() >= until; });
        }
        player_.playVisit();
    }

    void addTo(MonkeyReport& report) const {
        ++report.runs;
        report.dishes += rig_.countTraced("[LOG]任务结束");
        report.jumps += watchdog_.jumps();
    }

private:
    void mash(int frames, bool leaves) {
        for (int i = 0; i < frames; ++i) {
            for (int finger = 0; finger < kFingers; ++finger) fidget(finger, leaves);
            if (random_.chance(0.002)) loseFocus();
            if (random_.chance(0.002)) stage().resize(random_.between(1440, 2520), 1080);
            rig_.frame(random_.chance(0.005) ? random_.between(100, 6000) : Runtime::kFrameMs);
        }
        for (const auto& [finger, at] : std::exchange(held_, {})) rig_.release(at, finger);
    }

    void fidget(int finger, bool leaves) {
        const auto held = held_.find(finger);
        if (held == held_.end()) {
            if (!random_.chance(0.04)) return;
            const Point at = aim(leaves);
            random_.chance(0.4) ? rig_.tap(at, finger) : rig_.press(held_[finger] = at, finger);
        } else if (random_.chance(0.03)) {
            rig_.release(held_.extract(held).mapped(), finger);
        } else if (random_.chance(0.5)) {
            // Now and then right off the screen.
            const Point goal = anywhere(stage().area().grown(300));
            held->second = held->second + (goal - held->second) * (random_.chance(0.1) ? 1 : 0.1);
            rig_.move(held->second, finger);
        }
    }

    void loseFocus() {
        stage().setActive(false);
        held_.clear();
        rig_.run(random_.next() * 3);
        stage().setActive(true);
    }

    Point anywhere(const Rect& area) {
        const double across = random_.next();
        return {area.x + across * area.width, area.y + random_.next() * area.height};
    }

    /// Half of the touches go to something that listens for them, however small.
    Point aim(bool leaves) {
        if (random_.chance(0.5)) return anywhere(stage().area());
        std::vector<const Node*> listeners;
        collect(stage(), leaves, listeners);
        if (listeners.empty()) return anywhere(stage().area());
        const Rect box = listeners[random_.between(0, static_cast<int>(listeners.size()) - 1)]->globalBounds();
        return anywhere(box.grown(-std::min(box.width, box.height) / 4));
    }

    static void collect(const Node& parent, bool leaves, std::vector<const Node*>& listeners) {
        for (const Ref<Node>& node : parent.children()) {
            if (!node->visible || (!leaves && (node->name == "btnHome" || node->name == "btnCollection"))) continue;
            if (node->hasListener(event::touchBegin) || node->hasListener(event::tap)) listeners.push_back(node.get());
            collect(*node, leaves, listeners);
        }
    }

    Random& random_;
    Rig rig_;
    Player player_{rig_};
    Watchdog watchdog_{rig_};
    std::map<int, Point> held_;
};

} // namespace

MonkeyReport playMonkey(double minutes, std::uint64_t seed, bool printTrace) {
    const TempFolder records;
    Random random(seed);
    MonkeyReport report;
    for (double left = minutes; left > 0;) {
        RigOptions options{.device = touchScreen(),
                           .language = random.chance(0.5) ? "en" : "zh-CN",
                           .seed = seed * 1000 + report.runs,
                           .dataFolder = records.path(),
                           .printTrace = printTrace};
        options.device.dpi = random.chance(0.5) ? options.device.dpi : androidPhone().dpi;
        // Something to jump to from the start.
        if (report.runs == 0) options.collected = {random.between(1, 5), random.between(6, 10)};
        Run run(options, random);
        try {
            run.play(std::min(left, kRunMinutes));
        } catch (const std::exception& error) {
            throw std::runtime_error("seed " + std::to_string(seed) + ", run " + std::to_string(report.runs + 1) +
                                     ", " + std::to_string(nowMs() / 1000) + " s, " + Player::place() + ": " +
                                     error.what());
        }
        left -= static_cast<double>(nowMs()) / 60'000;
        run.addTo(report);
    }
    return report;
}

} // namespace wok::test
