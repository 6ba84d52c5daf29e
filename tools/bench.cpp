// Measures the game at 1920x1080 against its limits. The scripted player cooks through the real GL painter; the start
// and the rest are those of the real program.
#include "platform/audio/Mixer.h"
#include "platform/core/Files.h"
#include "platform/core/Releaser.h"
#include "platform/window/Window.h"
#include "support/Player.h"

#include <malloc.h>
#include <sched.h>
#include <sys/resource.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <iostream>
#include <numeric>
#include <thread>

namespace {

using namespace wok;
using Clock = std::chrono::steady_clock;

constexpr const char* kUsage = R"(Usage: bench [options]
  --dish N     only this dish, and neither the real program nor the fifty customers
  --every N    draws every Nth frame only: quicker, but pictures have less time to get ready
  --places     adds the figures of every scene and step
  --alone S    only leaves the title, the hall and a cooking step alone, for S seconds each; under
               `valgrind --tool=callgrind --instr-atstart=no` counts each in a file of its own, which
               follows one that holds what came before it
)";
constexpr PixelSize kScreen{1920, 1080};
constexpr int kCustomers = 50;
/// Once every dish and animal has been seen, memory should stand still.
constexpr int kWarmCustomers = 20;
constexpr int kFramesPerDrawWhenSkimming = 1200;
/// Longer than a picture is kept once it has gone from the screen.
constexpr int kSettlingFrames = 90;

/// Longer than a screen takes to come in.
constexpr double kEntranceSeconds = 3;

/// Milliseconds for each frame of a scene or step.
struct Place {
    std::vector<double> logic;
    /// Of the frames in which something moved.
    std::vector<double> drawing;
    /// Logic and the search for a change, of the frames in which nothing moved.
    std::vector<double> resting;
    std::vector<double> whole;
    /// Pixels painted, of every frame drawn or not.
    std::vector<double> painted;
    bool hasWok = false;
};

/// What a screen left alone costs.
struct Alone {
    double cores = 0;
    /// The share of the screen painted in a frame.
    double painted = 0;
};

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::lround(share * static_cast<double>(values.size() - 1))];
}

/// A figure of /proc/self/status.
double megabytes(const std::string& field) {
    const std::string status = readFile("/proc/self/status").value();
    return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

/// Of pixels painted, the share of the screen.
double shareOfScreen(double pixels) { return pixels / (1.0 * kScreen.width * kScreen.height); }

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * t.tv_usec; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

class Kitchen {
public:
    explicit Kitchen(std::vector<int> orders) : rig_({.orders = std::move(orders), .loudspeaker = mixer_.get()}) {
        rig_.launch();
        // The first picture has a limit of its own.
        window_.draw();
        window_.readPixels({1, 1});
    }

    /// Serves one customer. With `places`, takes the time of every frame.
    void serve(int framesPerDraw, std::map<std::string, Place>* places = nullptr) {
        int frame = 0;
        rig_.afterFrame = [&] {
            const double logic = std::chrono::duration<double, std::milli>(std::exchange(rig_.busy, {})).count();
            Place* place = places ? &(*places)[test::Player::place()] : nullptr;
            if (place) place->logic.push_back(logic);
            if (frame++ % framesPerDraw != 0) return;
            const auto start = Clock::now();
            const double painted = window_.draw();
            const bool drew = painted > 0;
            if (drew) window_.readPixels({1, 1});
            const double drawing = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            // The rest of a frame's time is waited out only while the background threads have a use for it.
            const auto end =
                start + std::chrono::duration<double, std::milli>(framesPerDraw * Runtime::kFrameMs - logic);
            while (window_.isPreparing() && Clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (!place) return;
            place->painted.push_back(painted);
            if (drew) place->drawing.push_back(drawing);
            else place->resting.push_back(logic + drawing);
            place->whole.push_back(logic + drawing);
            place->hasWok = place->hasWok || test::Rig::showing("guo");
        };
        test::Player(rig_).playVisit();
        rig_.afterFrame = nullptr;
        rig_.traced.clear();
    }

    /// Draws until what the last frames asked for has arrived and what they no longer show has gone.
    void settle() {
        for (int frame = 0; frame < kSettlingFrames || window_.isPreparing(); ++frame) {
            rig_.frame();
            if (window_.draw()) window_.readPixels({1, 1});
        }
    }

    /// Plays until `waits` holds, lets it settle and then measures the frames of a few seconds, each drawn.
    Alone leaveAlone(const char* what, const std::function<bool()>& waits, int seconds) {
        test::Player(rig_).playUntil(waits);
        rig_.run(kEntranceSeconds);
        settle();
        CALLGRIND_START_INSTRUMENTATION;
        // A dump, unlike zeroing, starts the count from nothing on every thread, the rasterisers' too.
        CALLGRIND_DUMP_STATS_AT((std::string("before ") + what).c_str());
        const double startSeconds = cpuSeconds();
        const int frames = static_cast<int>(seconds * 1000 / Runtime::kFrameMs);
        double painted = 0;
        for (int frame = 0; frame < frames; ++frame) {
            rig_.frame();
            const double drawn = window_.draw();
            if (drawn > 0) window_.readPixels({1, 1});
            painted += drawn;
        }
        const double cpu = cpuSeconds() - startSeconds;
        CALLGRIND_DUMP_STATS_AT(what);
        CALLGRIND_STOP_INSTRUMENTATION;
        return {.cores = cpu / (frames * Runtime::kFrameMs / 1000), .painted = shareOfScreen(painted / frames)};
    }

private:
    Window window_{{.size = kScreen, .offscreen = true}};
    std::unique_ptr<AudioOutput> mixer_ = openMixer();
    test::Rig rig_;
};

bool allMet = true;

void report(const std::string& what, double figure, double limit, const char* unit) {
    allMet = allMet && figure < limit;
    std::printf("%-52s %7.2f %-2s  limit %-4g %s\n", what.c_str(), figure, unit, limit, figure < limit ? "ok" : "OVER");
    std::fflush(stdout);
}

void reportProgram() {
    const std::unique_ptr<FILE, Releaser<pclose>> output(
        popen("xvfb-run -a -s '-noreset -screen 0 1920x1080x24' " WOK_WATCH_PROGRAM, "r"));
    double firstPicture = 0;
    /// Shares of a core, of the game and of the X server, and the megabytes a second sent to it.
    struct Alone {
        double game, server, sent;
    };
    Alone title{};
    Alone hall{};
    double hidden = 0;
    if (!output || std::fscanf(output.get(), "%lf %lf %lf %lf %lf %lf %lf %lf", &firstPicture, &title.game,
                               &title.server, &title.sent, &hall.game, &hall.server, &hall.sent, &hidden) != 8) {
        throw std::runtime_error("cannot watch the real program");
    }
    report("First picture", firstPicture / 1000, 0.5, "s");
    for (const auto& [what, alone, limit] : {std::tuple{"title", title, 0.4}, {"hall", hall, 0.25}}) {
        report(std::string("Real window, ") + what + " left alone, cores with the X server", alone.game + alone.server,
               limit, "");
        std::printf("%-52s %7.2f\n%-52s %7.0f MB/s\n", "  of which the X server", alone.server,
                    "  sent to the X server", alone.sent);
    }
    report("Share of a core, hidden", hidden, 2, "%");
}

void reportFrames(const std::map<std::string, Place>& places) {
    const auto worst = [&](const std::string& what, double limit, const std::function<double(const Place&)>& figure) {
        const auto& [name, place] = *std::ranges::max_element(places, {}, [&](auto& p) { return figure(p.second); });
        report(what + " (" + name + ")", figure(place), limit, "ms");
    };
    worst("Logic, 99th percentile, worst", 0.5, [](const Place& p) { return percentile(p.logic, 0.99); });
    report("Drawing, median, hall", percentile(places.at("Hall").drawing, 0.5), 16, "ms");
    worst("Drawing, median, busiest wok step", 16, [](auto& p) { return p.hasWok ? percentile(p.drawing, 0.5) : 0; });
    worst("Drawing, median, busiest of all", 16, [](const Place& p) { return percentile(p.drawing, 0.5); });
    worst("Longest frame", 50, [](const Place& p) { return percentile(p.whole, 1); });
    double restingMs = 0;
    double passedMs = 0;
    for (const auto& [name, place] : places) {
        restingMs += std::reduce(place.resting.begin(), place.resting.end());
        passedMs += static_cast<double>(place.resting.size()) * Runtime::kFrameMs;
    }
    report("Share of a core, nothing moving", 100 * restingMs / passedMs, 2, "%");
    double painted = 0;
    double frames = 0;
    for (const auto& [name, place] : places) {
        painted += std::reduce(place.painted.begin(), place.painted.end());
        frames += static_cast<double>(place.painted.size());
    }
    std::printf("%-52s %7.2f %%\n", "Screen painted in a frame, mean", 100 * shareOfScreen(painted / frames));
}

void reportAlone(int seconds) {
    Kitchen kitchen({1});
    for (const auto& [what, waits] : std::initializer_list<std::pair<const char*, std::function<bool()>>>{
             {"title", [] { return test::Rig::showing("PlayButton") != nullptr; }},
             {"hall",
              [] {
                  const Node* customer = test::Rig::showing("customerView");
                  return customer && test::Rig::spotOn(*customer) && !test::Rig::showing("MenuView");
              }},
             {"step", [] { return test::Player::step() != nullptr; }}}) {
        const Alone alone = kitchen.leaveAlone(what, waits, seconds);
        std::printf("Left alone, %-5s share of a core %7.1f %%   screen painted in a frame %5.1f %%\n", what,
                    100 * alone.cores, 100 * alone.painted);
        std::fflush(stdout);
    }
}

void listPlaces(const std::map<std::string, Place>& places) {
    std::printf("%-16s %7s %9s %9s %9s %9s %9s\n", "ms", "frames", "logic 99%", "draw 50%", "draw 99%", "longest",
                "painted %");
    for (const auto& [name, p] : places) {
        const double painted = std::reduce(p.painted.begin(), p.painted.end()) /
                               static_cast<double>(std::max<std::size_t>(1, p.painted.size()));
        std::printf("%-16s %7zu %9.3f %9.1f %9.1f %9.1f %9.1f\n", name.c_str(), p.logic.size(),
                    percentile(p.logic, 0.99), percentile(p.drawing, 0.5), percentile(p.drawing, 0.99),
                    percentile(p.whole, 1), 100 * shareOfScreen(painted));
    }
}

} // namespace

int main(int argc, char** argv) try {
    Arguments arguments(argc, argv);
    if (arguments.flag("--help")) {
        std::cout << kUsage;
        return 0;
    }
    const std::optional<int> dish = arguments.number("--dish", 1, 10);
    const int framesPerDraw = arguments.number("--every", 1, 60).value_or(1);
    const bool listing = arguments.flag("--places");
    const std::optional<int> alone = arguments.number("--alone", 1, 60);
    arguments.finish();

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    cpu_set_t cores;
    CPU_ZERO(&cores);
    sched_getaffinity(0, sizeof cores, &cores);
    const char* rasterisers = std::getenv("LP_NUM_THREADS");
    std::printf("On %d cores, LP_NUM_THREADS=%s\n", CPU_COUNT(&cores), rasterisers ? rasterisers : "(unset)");
    if (alone) {
        reportAlone(*alone);
        return 0;
    }
    if (!dish) reportProgram();
    const std::vector<int> orders = dish ? std::vector{*dish} : std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    Kitchen kitchen(orders);
    std::map<std::string, Place> places;
    for (std::size_t i = 0; i < orders.size(); ++i) kitchen.serve(framesPerDraw, &places);
    if (listing) listPlaces(places);
    reportFrames(places);
    report("Memory at the peak", megabytes("VmHWM:"), 271, "MB");
    if (dish) return allMet ? 0 : 1;

    std::vector<double> heap;
    for (auto served = std::ssize(orders); served < kCustomers; ++served) {
        kitchen.serve(kFramesPerDrawWhenSkimming);
        kitchen.settle();
        if (served >= kWarmCustomers) heap.push_back(heapMegabytes());
    }
    // What the hall holds differs from customer to customer, so the least of ten is compared.
    const double growth =
        *std::min_element(heap.end() - 10, heap.end()) - *std::min_element(heap.begin(), heap.begin() + 10);
    report("Growth over fifty customers", growth, 1, "MB");
    report("Memory at the peak, through fifty customers", megabytes("VmHWM:"), 271, "MB");
    return allMet ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 1;
}
