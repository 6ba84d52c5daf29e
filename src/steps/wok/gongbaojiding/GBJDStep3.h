// Kung Pao chicken in the wok: the aromatics are fried first, then chicken and vegetables, and the peanuts last.
#pragma once

#include "steps/wok/AromaticsStep.h"

namespace wok {

struct GBJDStep3 : AromaticsStep {
    GBJDStep3(Clip& stepView, StepData& data)
        : AromaticsStep(
              stepView, data,
              {.entry = wokEntry(),
               .fire = Moment::Intro,
               .prompt = "SD_KAI_SHI_CHAO_CAI",
               .trayReturn = {.motion = {slowed(0.5)}},
               .pours = {.toolLeaves = {.dx = 150, .toY = kBelowScreen, .motion = {slowed(0.3), ease::linear}}},
               .exit = {.handsOnRotation = true, .throughHouseAd = true}}) {
        constexpr Point kAboveWok{1180, 322};
        heatOil(STEP_YOU, STEP_HEAT_YOU);
        fryAromatics(STEP_JIAO_BAN1);
        drop(STEP_JI_ROU, {.proxy = "drag_jiRou",
                           .voice = "SD_JI_ROU",
                           .to = kAboveWok,
                           .slide = {.x = -492, .y = 234, .scale = 1.35},
                           .shows = "jiRou"});
        drop(STEP_HU_LUO_BO, {.proxy = "drag_huLuoBo",
                              .voice = "SD_HU_LUO_BO",
                              .to = kAboveWok,
                              .slide = {.x = -547, .y = 238, .scale = 1.15},
                              .shows = "huLuoBo"});
        drop(STEP_HUANG_GUA, {.proxy = "drag_huangGua",
                              .voice = "SD_HUANG_GUA",
                              .to = kAboveWok,
                              .slide = {.x = -405, .y = 245},
                              .shows = "huangGua"});
        stir(STEP_JIAO_BAN2, {.fadeIn = "complete2", .fadeOut = {"complete1", "jiRou", "huLuoBo", "huangGua"}});
        drop(STEP_HUA_SHENG, {.proxy = "drag_huaSheng",
                              .voice = "SD_HUA_SHENG",
                              .to = kAboveWok,
                              .slide = {.x = -514, .y = 222, .scale = 0.74},
                              .shows = "huaSheng"});
        stir(STEP_JIAO_BAN3, {.fadeOut = {"complete2", "huaSheng"}});
        endWithPraise("宫保鸡丁step3结束");
    }
};

} // namespace wok
