// Steamed sea bass: cutting the scallion, ginger and coriander.
#pragma once

#include "steps/cutting/CuttingStep.h"
#include "steps/cutting/Foodstuffs.h"

namespace wok {

struct QZLYStep1 : CuttingStep {
    QZLYStep1(Clip& stepView, StepData& data)
        : CuttingStep(stepView, data,
                      {.cutItems = {{"cong", food::kScallion, food::kScallionOutline},
                                    {"jiang", food::unannounced(food::kGinger), food::kGingerOutline},
                                    {"xiangCai", food::unannounced(food::kCoriander), food::kCorianderOutline}},
                       .introAtOnce = true,
                       .hintFrom = {938, 162},
                       .hintTo = {938, 734},
                       .endLabel = "清蒸鲈鱼step1结束"}) {}
};

} // namespace wok
