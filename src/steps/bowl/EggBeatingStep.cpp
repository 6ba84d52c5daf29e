#include "steps/bowl/EggBeatingStep.h"

namespace wok {

namespace {

constexpr Motion kFlight{0.5};

KitFrame frameOf(const EggBeating& beating) {
    const double in = beating.entrySeconds;
    return {
        .entry = {{"wan", 1000, {in}}, {"tools", 1000, {.seconds = in, .delay = 0.5}}},
        .prompt = "SD_YI_CI_JIA_DAO_WAN_LI",
        .promptAt = beating.promptAt,
        .trayReturn = {.motion = {.seconds = slowed(0.5), .delay = 2}, .fadesIn = true},
        .pours = {.flightBack = kFlight,
                  .toolLeaves = {.dx = 0, .toY = kBelowScreen, .motion = kFlight},
                  .trayLeaves = Leave{.dx = 500, .motion = kFlight}},
        .exit = {.parts = {"wan", "productView"}, .motion = {slowed(0.5), ease::linear}},
    };
}

} // namespace

EggBeatingStep::EggBeatingStep(Clip& stepView, StepData& data, const EggBeating& beating)
    : KitStep(stepView, data, frameOf(beating)), eggAni_(view.clip("eggAni")) {
    eggAni_.onFrame(eggAni_.totalFrames(), *this, [this] { onEggAniComplete(); });

    crackEgg(STEP_EGG1, "egg1", beating.afterEachEgg);
    keepTray();
    crackEgg(STEP_EGG2, "egg2", beating.afterEachEgg);
    pour(STEP_YAN, pours::salt().with(&Pour::then, Then::Praise));
    mix(STEP_JIAO_BAN, {.fadeOut = {"egg1", "egg2", "yan"},
                        .entry = {.seconds = slowed(0.5), .delay = beating.chopsticksDelay},
                        .entryDistance = 800});
    endWithPraise(beating.logLabel);
}

void EggBeatingStep::crackEgg(StepName name, const std::string& layerName, Then after) {
    drop(name, {.proxy = "eggAni",
                .voice = "SD_JI_DAN",
                .shows = layerName,
                .then = after,
                .take = [this](Point stagePt) { takeEgg(stagePt); },
                .land = [this](Node&, Callback landed) { dropEgg(std::move(landed)); },
                .onLanded = [&inBowl = productView.clip(layerName)] { inBowl.play(); }});
}

void EggBeatingStep::takeEgg(Point stagePt) {
    eggAni_.gotoAndStop(1);
    Node& first = tray().child("egg1");
    Node& second = tray().child("egg2");
    // The last egg goes wherever the tray is touched, or it would be both in hand and on the tray.
    const bool takesFirst = first.visible && (first.hitsShape(stagePt) || !second.visible);
    (takesFirst ? first : second).visible = false;
}

void EggBeatingStep::dropEgg(Callback landed) {
    onEggLanded_ = std::move(landed);
    const auto crackPoint = posOf(eggAni_);
    move(*this, eggAni_, {.x = crackPoint.x, .y = crackPoint.y}, kFlight, [this] { eggAni_.play(); });
}

void EggBeatingStep::onEggAniComplete() {
    eggAni_.stop();
    eggAni_.visible = false;
    // The clip may also reach its end with no egg in flight.
    if (const Callback landed = std::exchange(onEggLanded_, {})) landed();
}

} // namespace wok
