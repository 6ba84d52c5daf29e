#include "steps/bowl/gongbaojiding/GBJDStep2.h"

#include "platform/Runtime.h"
#include "steps/bowl/BowlFrame.h"

namespace wok {

namespace {

/// The plate passes over the dish from right to left.
constexpr Point kPassStart{1384, 237};
constexpr double kPassEndX = 642;
constexpr Motion kGlide{0.5, ease::linear};

// In the chicken layer's coordinates.
constexpr double kRainHalfWidth = 337;
constexpr double kRainTop = -244;
constexpr double kRainTopSpread = 150;
constexpr double kFallSeconds = 0.2;

} // namespace

GBJDStep2::GBJDStep2(Clip& stepView, StepData& data)
    : KitStep(stepView, data,
              bowlFrame({.vessel = "panZi",
                         .trayFromWhereItLeft = true,
                         .pours = {.toolLeaves = {.dx = 150, .toY = kBelowScreen, .motion = {slowed(0.3)}},
                                   .trayLeaves = Leave{.dx = 1000, .motion = {slowed(0.3)}},
                                   .hiddenTrayLeavesToo = true},
                         .exit = {.parts = {"panZi", "productView"}, .motion = {0.5, ease::linear}}})) {
    drop(STEP_JI_ROU,
         {.proxy = "drag_jiRou", .voice = "SD_JI_ROU", .shows = "jiRou", .land = [this](Node& plate, Callback landed) {
              dropChicken(plate, std::move(landed));
          }});
    pour(STEP_YAN, pours::salt());
    pour(STEP_TANG, pours::sugar());
    pour(STEP_CU, pours::vinegar());
    pour(STEP_JIANG_YOU, pours::soySauce());
    mix(STEP_JIAO_BAN, {.fadeOut = {"jiRou", "yan", "tang", "cu", "jiangYou"}});
    endWithPraise("宫保鸡丁step2结束");
}

void GBJDStep2::dropChicken(Node& plate, Callback landed) {
    const auto moveOut = [this, &plate, landed = std::move(landed)] {
        leave(*this, plate, {.motion = {slowed(0.3), ease::linear}});
        landed();
    };
    move(*this, plate, {.x = kPassStart.x, .y = kPassStart.y}, kGlide, [this, &plate, moveOut] {
        plate.child("content").visible = false;
        move(*this, plate, {.x = kPassEndX}, kGlide, moveOut);
        rainPieces();
    });
}

void GBJDStep2::rainPieces() {
    Node& chicken = layer("jiRou");
    chicken.visible = true;
    for (const Ref<Node>& piece : chicken.children()) {
        const double restY =
            std::exchange(piece->y, kRainTop + (0.5 - runtime().effectsRandom().next()) * kRainTopSpread);
        const double untilPlatePasses = (kRainHalfWidth - piece->x) / (2 * kRainHalfWidth) * kGlide.seconds;
        piece->alpha = 0;
        move(*this, *piece, {.y = restY, .alpha = 1}, {kFallSeconds, ease::linear, untilPlatePasses});
    }
}

} // namespace wok
