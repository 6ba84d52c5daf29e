// Mixes the dumplings' filling. The bowl's glide to the left that follows is in the seasoning step's clip.
#pragma once

#include "steps/bowl/BowlFrame.h"

namespace wok {

struct JiaoZiStep4 : KitStep {
    JiaoZiStep4(Clip& stepView, StepData& data) : KitStep(stepView, data, fillingFrame()) {
        drop(STEP_ROU, {.proxy = "drag_rou",
                        .voice = "SD_ZHU_ROU",
                        .to = {1533, 251},
                        .slide = {.x = -565, .y = 310, .scale = 1.73},
                        .shows = "rou"});
        drop(STEP_BAI_CAI, {.proxy = "drag_baiCai",
                            .voice = "SD_BAI_CAI",
                            .to = {1533, 251},
                            .slide = {.x = -487, .y = 109},
                            .shows = "baiCai"});
        drop(STEP_CONG, {.proxy = "drag_cong",
                         .voice = "SD_CONG",
                         .to = {1529, 254},
                         .slide = {.x = -502, .y = 454, .scale = 0.8},
                         .shows = "cong"});
        pour(STEP_YAN, pours::salt());
        pour(STEP_TANG, pours::sugar());
        pour(STEP_JIANG_YOU, pours::soySauce());
        pour(STEP_LIAO_JIU, pours::wine());
        pour(STEP_HU_JIAO, pours::pepper());
        mix(STEP_JIAO_BAN, {.fadeOut = {"rou", "baiCai", "cong", "yan", "tang", "liaoJiu", "jiangYou", "huJiao"}});
        endWithPraise("饺子Step4结束");
    }

private:
    static KitFrame fillingFrame() {
        constexpr Motion kFlight{slowed(0.3), ease::linear};
        return bowlFrame({
            .trayDelay = slowed(0.5),
            .pours = {.flightBack = kFlight,
                      .toolLeaves = {.dx = 0, .toY = kBelowScreen, .motion = kFlight},
                      .trayLeaves = std::nullopt},
            .drops = {.flight = kFlight,
                      .slide = {slowed(0.5), ease::linear},
                      .plateLeaves = {.dx = 0, .toY = kBelowScreen, .motion = {slowed(0.5)}}},
            .exit = {.handsOnRotation = true, .throughHouseAd = true},
        });
    }
};

} // namespace wok
