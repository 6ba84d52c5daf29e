// Plays one dish in a fresh headless game, from launch to the next customer's arrival, by touches alone; or
// lets a toddler loose on it.
#include "platform/system/Arguments.h"
#include "support/Monkey.h"

#include <iostream>

namespace {

constexpr const char* kUsage = R"(Usage: playthrough --dish N [options]
       playthrough --monkey MINUTES [--seed S] [--trace]
  --dish N        1 to 10
  --lang en|zh    --size WxH    --seed S
  --shots DIR     saves a picture at every screen and sub-step
  --only PREFIX   ...but only of the places whose name begins so (MPDFStep2, Hall)
  --trace         prints the game's trace
)";

} // namespace

// The function try block also covers the reading of the arguments, so a bad option, a missing dish
// and a failure during play all end as one line on stderr and exit code 1.
int main(int argc, char** argv) try {
    using namespace wok;
    Arguments arguments(argc, argv);
    if (arguments.flag("--help")) {
        std::cout << kUsage;
        return 0;
    }
    // Both stay empty when their option is absent, and nothing is reported yet: a missing dish is
    // an error only once the monkey has been ruled out. With both options given, the monkey runs
    // and the dish is ignored.
    const std::optional<int> dish = arguments.number("--dish", 1, 10);
    const std::optional<int> monkeyMinutes = arguments.number("--monkey", 1, 1'000'000);
    const std::string language = arguments.text("--lang").value_or("en");
    const PixelSize size = arguments.size("--size").value_or(PixelSize{1920, 1080});
    // Without --seed the seed is 1, not a random number. The lower bound of 0 keeps the later cast
    // to an unsigned type from changing the value.
    const int seed = arguments.number("--seed", 0, std::numeric_limits<int>::max()).value_or(1);
    const test::PlayerOptions playerOptions{.shots = arguments.text("--shots").value_or(""),
                                            .shotsOnly = arguments.text("--only").value_or("")};
    const bool printTrace = arguments.flag("--trace");
    arguments.finish();
    if (language != "en" && language != "zh") throw std::runtime_error("--lang needs en or zh");
    if (monkeyMinutes) {
        const test::MonkeyReport report = test::playMonkey(*monkeyMinutes, seed, printTrace);
        std::cout << "seed " << seed << ": " << report.dishes << " dishes served and " << report.jumps
                  << " jumps from the book in " << report.runs << " runs\n";
        return 0;
    }
    if (!dish) throw std::runtime_error("--dish is missing; try --help");

    // The short zh of the command line becomes zh-CN here. The order list holds the one dish asked
    // for.
    test::Rig rig({.language = language == "zh" ? "zh-CN" : "en",
                   .width = size.width,
                   .height = size.height,
                   .seed = static_cast<std::uint64_t>(seed),
                   .orders = {*dish},
                   .printTrace = printTrace});
    rig.launch();
    test::Player player(rig, playerOptions);
    player.playVisit();
    // Game time goes on after the visit so that the last picture can show what follows it. The
    // time printed below is read after this and so includes the extra 2.5.
    rig.run(2.5);
    player.shot("next-customer");
    std::cout << "dish " << *dish << " served in " << nowMs() / 1000 << " s of game time\n";
    return 0;
} catch (const std::exception& error) {
    std::cerr << "playthrough: " << error.what() << '\n';
    return 1;
}
