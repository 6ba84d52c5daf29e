#include "steps/bowl/jiaozi/JiaoZiStep2.h"

#include "steps/bowl/jiaozi/JuicePour.h"

namespace wok {

namespace {

constexpr Motion kSlideOut{slowed(0.5), ease::linear};

KitFrame doughFrame() {
    return {
        .entry = {{"wan", -1000, {slowed(0.5), ease::backOut(1.4)}},
                  {"tools", 1000, {slowed(0.5), ease::backOut(1.4), slowed(0.5)}}},
        .prompt = "SD_YI_CI_JIA_DAO_WAN_LI",
        .pours = {.flightBack = {slowed(0.3), ease::linear},
                  .toolLeaves = {.dx = 150, .toY = kBelowScreen, .motion = kSlideOut}},
        .exit = {.parts = {"wan", "productView"}, .motion = kSlideOut},
    };
}

} // namespace

JiaoZiStep2::JiaoZiStep2(Clip& stepView, StepData& data) : KitStep(stepView, data, doughFrame()) {
    pour(STEP_MIAN_FEN, {.proxy = "drag_mianFen",
                         .voice = "SD_MIAN_FEN",
                         .particle = Constant::PARTICLE_MIAN_FEN,
                         .emitter = {-240, -133},
                         .zone = {780, 1577, 720},
                         .sound = "FX_DAO_MIAN_FEN",
                         .soundLoops = false,
                         .layer = "mianFen",
                         .then = Then::Praise});
    wait(kSlideOut.seconds);
    juice_ = &add<JuicePour>(STEP_ZHI, [this] { requestShowDoneButton(true); });
    mix(STEP_JIAO_BAN, {.fadeOut = {"mianFen", "zhi"}});
    endWithPraise("饺子step2结束");
}

void JiaoZiStep2::onDoneClicked() {
    requestShowDoneButton(false);
    if (juice_->canConfirm()) extraData.pi = juice_->confirm();
}

} // namespace wok
