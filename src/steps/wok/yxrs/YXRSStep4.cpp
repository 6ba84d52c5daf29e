#include "steps/wok/yxrs/YXRSStep4.h"

namespace wok {

namespace {

constexpr Motion kSlideIn{0.5, ease::linear};
constexpr Point kBowlAboveWok{1121, 282};
constexpr int kOilFrame = 1;
constexpr int kScallionFrame = 3;

} // namespace

YXRSStep4::YXRSStep4(Clip& stepView, StepData& data)
    : AromaticsStep(stepView, data,
                    {.entry = wokEntry(),
                     .fire = Moment::Start,
                     .prompt = "SD_KAI_SHI_CHAO_CAI",
                     .trayReturn = {.motion = kSlideIn},
                     .exit = {.handsOnRotation = true, .throughHouseAd = true}}),
      bowl_(retrieveView("drag_rou2")) {
    fryPork();
    makeSauce();
    bringTogether();
    endWithPraise("鱼香肉丝step4结束");
}

void YXRSStep4::fryPork() {
    heatOil(STEP_YOU, STEP_HEAT_YOU);
    drop(STEP_ROU, {.proxy = "drag_rou",
                    .voice = "SD_ZHU_ROU",
                    .to = {1180, 322},
                    .slide = {.x = -492, .y = 234, .scale = 1.35},
                    .shows = "rou"});
    stir(STEP_JIAO_BAN1, {.fadeIn = "rou2", .fadeOut = {"oil", "oilPaoPao", "rou"}, .entry = kSlideIn});
    then([this] { stopHotAir(); });
    await([this](Callback next) { fetchBowl(std::move(next)); });
    await([this](Callback next) { takeRou(std::move(next)); });
}

void YXRSStep4::makeSauce() {
    then([this] { productView.rotation = 0; });
    useTray({.frame = kOilFrame});
    heatOil(STEP_YOU2, STEP_HEAT_YOU2);
    useTray({.frame = kScallionFrame});
    fryAromatics(STEP_JIAO_BAN2, kSlideIn);
    then([this] { tween(*this, productView, 0.3, {.rotation = 0}); });
}

void YXRSStep4::bringTogether() {
    drop(STEP_ROU2, {.proxy = "drag_rou2",
                     .voice = "SD_ZHU_ROU",
                     .to = kBowlAboveWok,
                     .slide = {.x = -565, .y = 248},
                     .shows = "rou3"});
    drop(STEP_SUN, {.proxy = "drag_sun",
                    .voice = "SD_SUN",
                    .to = {1129, 286},
                    .slide = {.x = -390, .y = 112, .scale = 0.56},
                    .shows = "sun"});
    drop(STEP_HU_LUO_BO, {.proxy = "drag_huLuoBo",
                          .voice = "SD_HU_LUO_BO",
                          .to = {1123, 282},
                          .slide = {.x = -306, .y = 265, .scale = 0.55},
                          .shows = "huLuoBo"});
    drop(STEP_QING_JIAO, {.proxy = "drag_qingJiao",
                          .voice = "SD_QING_JIAO",
                          .to = {1123, 282},
                          .slide = {.x = -428, .y = 465, .scale = 0.5},
                          .shows = "qingJiao"});
    drop(STEP_HEI_MU_ER, {.proxy = "drag_muEr",
                          .voice = "SD_MU_ER",
                          .to = {1129, 286},
                          .slide = {.x = -454, .y = 285, .scale = 0.45},
                          .shows = "muEr"});
    stir(STEP_JIAO_BAN3, {.fadeOut = {"complete1", "rou3", "sun", "huLuoBo", "qingJiao", "muEr"}, .entry = kSlideIn});
}

void YXRSStep4::fetchBowl(Callback arrived) {
    bowl_.child("content").alpha = 0;
    bowl_.setPosition(kBowlAboveWok);
    // Whole, from beyond the widest screen.
    setProps(bowl_, {.dx = 1400, .alpha = 1});
    bowl_.visible = true;
    tween(*this, bowl_, 0.5, {.x = kBowlAboveWok.x, .delay = 0.5}, std::move(arrived));
}

void YXRSStep4::takeRou(Callback gone) {
    // The bowl's pork takes over from the wok's, lying just as the child left it.
    Node& pork = bowl_.child("content");
    hideObjs(layer("rou2"));
    pork.alpha = 1;
    pork.setPosition({-422, 290});
    pork.setScale(1.4);
    pork.rotation = productView.rotation;
    tween(*this, pork, 0.5, {.x = 5, .y = 0, .scale = 1, .rotation = 0, .delay = 0.5});
    leave(*this, bowl_, {.toX = -500, .motion = {0.5, ease::quadOut, 1.2}}, std::move(gone));
}

} // namespace wok
