// Tomato and egg soup in the pot: garlic and tomato are fried, boiled up with water, and the egg is stirred in.
#pragma once

#include "steps/wok/WokFrame.h"

namespace wok {

struct XHSDTStep3 : KitStep {
    XHSDTStep3(Clip& stepView, StepData& data)
        : KitStep(stepView, data,
                  {.entry = wokEntry(),
                   .fire = Moment::Start,
                   .prompt = "SD_DA_KAI_LU_ZHAO_ZUO_TANG_LA_JIA",
                   .exit = {.handsOnRotation = true, .throughHouseAd = true}}) {
        constexpr Point kAbovePot{1093, 276};
        heatOil(STEP_YOU, STEP_HEAT_YOU);
        drop(STEP_SUAN, {.proxy = "drag_suan",
                         .voice = "SD_SUAN",
                         .to = kAbovePot,
                         .slide = {.x = -486, .y = 248, .scale = 0.738},
                         .shows = "suan"});
        drop(STEP_FAN_QIE, {.proxy = "drag_fanQie",
                            .voice = "SD_XI_HONG_SHI",
                            .to = kAbovePot,
                            .slide = {.x = -355, .y = 332, .scale = 0.87},
                            .shows = "fanQie"});
        stir(STEP_JIAO_BAN1, {.fadeIn = "complete1", .fadeOut = {"oil", "oilPaoPao", "suan", "fanQie"}});
        pour(STEP_WATER, pours::kettle().within({743, 1590, 766}).filling("water", Grow::Alpha));
        then([this] { startBubbles(); });
        heat(STEP_HEAT2, {.fadeIn = {"complete2"}, .fadeOut = {"complete1", "water"}, .turn = Turn::Spread});
        pour(STEP_EGG, pours::egg().filling("danYe", Grow::Alpha));
        stir(STEP_JIAO_BAN2, {.fadeOut = {"complete2", "danYe"}});
        endWithPraise("番茄蛋汤step3结束");
    }
};

} // namespace wok
