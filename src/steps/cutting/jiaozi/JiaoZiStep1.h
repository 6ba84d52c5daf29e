// Dumplings: cutting the cabbage, pork, scallion and ginger.
#pragma once

#include "steps/cutting/CuttingStep.h"
#include "steps/cutting/Foodstuffs.h"

namespace wok {

struct JiaoZiStep1 : CuttingStep {
    JiaoZiStep1(Clip& stepView, StepData& data)
        : CuttingStep(stepView, data,
                      {.cutItems = {{"cai", food::kCabbage, food::kCabbageOutline},
                                    {"zhuRou", food::kPork, food::kPorkOutline},
                                    {"cong", food::kScallion, food::kScallionOutline},
                                    {"jiang", food::kGinger, food::kGingerOutline}},
                       .entry = {.seconds = 0.8, .ingredientDelay = 0.8 * GameData::timeMulti, .ease = ease::quadOut},
                       .lastStars = Praise::Silent,
                       .next = {.seconds = 0.8, .delay = 1},
                       .endLabel = "饺子Step1结束"}) {}
};

} // namespace wok
