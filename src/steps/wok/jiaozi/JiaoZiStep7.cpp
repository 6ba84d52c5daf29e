#include "steps/wok/jiaozi/JiaoZiStep7.h"

#include "ui/yimian/PaoPaoManager.h"

namespace wok {

namespace {

constexpr Motion kGlide{slowed(0.5)};
constexpr int kPlateFrame = 2;
constexpr double kLiftedScale = 1.31;

KitFrame potFrame() {
    return {
        .entry = {{"guo", 1000, kGlide}, {"tools", 1000, {.seconds = slowed(0.5), .delay = slowed(0.5)}}},
        .fire = Moment::Start,
        .trayReturn = {.motion = kGlide, .fadesIn = true},
        .pours = {.flightBack = kGlide, .toolLeaves = {.dx = 0, .toY = kBelowScreen, .motion = kGlide}},
        .drops = {.flight = {slowed(0.3)},
                  .slide = kGlide,
                  .plateLeaves = {.dx = 0, .toY = kBelowScreen, .motion = kGlide}},
        .exit = {.parts = {"productView", "guo"}, .motion = kGlide},
    };
}

} // namespace

JiaoZiStep7::JiaoZiStep7(Clip& stepView, StepData& data) : KitStep(stepView, data, potFrame()) {
    GameData::jiaoZiType = extraData.pi;
    for (const char* six : {"productView.jiaoZi", "drag_wan.content"}) {
        for (const Ref<Node>& dumpling : retrieveView(six).children()) {
            dynamic_cast<Clip&>(*dumpling).gotoAndStop(extraData.pi);
        }
    }
    hideObjs(layer("shao"));

    pour(STEP_WATER, pours::kettle().from({-250, 70}).within({445, 1300, 859}).with(&Pour::tilt, 0));
    boil(STEP_HEAT);
    then([this] {
        view.clip("tools").gotoAndStop(kPlateFrame);
        view.clip("tools.jiaoZi").gotoAndStop(extraData.pi);
    });
    useTray({.frame = kPlateFrame});
    drop(STEP_XIA_JIAO_ZI, {.proxy = "drag_wan",
                            .to = {1182, 291},
                            .slide = {.x = -516, .y = 271, .scale = 1, .rotation = 0},
                            .shows = "jiaoZi",
                            .onLanded = [this] { bubbles().stop(); }});
    waitUntil(STEP_HEAT_JIAO_ZI, [this] { return bubbles().isEmpty(); });
    boil();
    then([this] { bringLadle(); });
    wait(slowed(0.8));
    then([this] { liftOut(); });
    wait(1);
}

void JiaoZiStep7::boil(StepName name) {
    then(name, [this] { startBubbles(); });
    waitUntil([this] { return bubbles().isComplete(); });
}

void JiaoZiStep7::bringLadle() {
    Node& ladle = layer("shao");
    ladle.visible = true;
    setProps(ladle, {.dx = 800, .alpha = 0});
    move(*this, ladle, {.x = -109, .alpha = 1}, kGlide);
}

void JiaoZiStep7::liftOut() {
    productView.addChildAt(refOf(layer("water")), 0);
    move(*this, layer("shao"), {.x = -110, .y = 18, .scale = kLiftedScale}, kGlide);
    move(*this, layer("jiaoZi"), {.x = -98, .y = 3, .scale = kLiftedScale}, kGlide);
    bubbles().stop();
}

} // namespace wok
