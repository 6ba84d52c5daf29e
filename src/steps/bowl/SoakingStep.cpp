#include "steps/bowl/SoakingStep.h"

namespace wok {

namespace {

constexpr int kSteamAfterMs = 1000;

KitFrame frameFor(const Soaking& soaking) {
    constexpr Motion kSlide{slowed(0.5)};
    constexpr Motion kFlight{0.5};
    return {
        .entry = {{"wan", 1000, kSlide}, {"tools", 1000, kSlide}},
        .prompt = soaking.prompt,
        .promptAt = Moment::Start,
        .trayReturn = {.motion = kSlide, .fadesIn = true},
        .pours = {.flightBack = kFlight,
                  .toolLeaves = {.dx = 0, .toY = kBelowScreen, .motion = kFlight, .straightens = true}},
        .drops = {.flight = kFlight,
                  .slide = {soaking.slideSeconds},
                  .plateLeaves = {.dx = 0, .toY = kBelowScreen, .motion = kFlight}},
        .exit = {.parts = {"wan", "productView"}, .motion = kSlide},
    };
}

} // namespace

SoakingStep::SoakingStep(Clip& stepView, StepData& data, const Soaking& soaking)
    : KitStep(stepView, data, frameFor(soaking)) {
    drop(soaking.dropStep, {.proxy = soaking.proxy,
                            .voice = soaking.voice,
                            .to = {1458, 229},
                            .slide = soaking.slide,
                            .shows = soaking.dryLayer});
    pour(STEP_WATER, pours::kettle().within({743, 1590, 766}).with(&Pour::onProgress, [this](int pouredMs) {
        if (pouredMs > kSteamAfterMs && !hotAir()) startHotAir();
    }));
    heat(soaking.soakStep, {.fadeIn = {soaking.soakedLayer}, .fadeOut = {soaking.dryLayer}, .turn = Turn::Spread});
    then([this] { stopHotAir(); });
    endWithSilentStars();
}

} // namespace wok
