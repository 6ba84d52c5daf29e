// Beef noodles: cutting the beef, coriander and radish.
#pragma once

#include "steps/cutting/CuttingStep.h"
#include "steps/cutting/Foodstuffs.h"

namespace wok {

struct NRLMStep3 : CuttingStep {
    NRLMStep3(Clip& stepView, StepData& data)
        : CuttingStep(stepView, data,
                      {.cutItems = {{"rou", food::kBeef},
                                    {"xiangCai", food::kCoriander, food::kCorianderOutline},
                                    {"luoBo", food::kRadish, food::kRadishOutline}},
                       .hintFrom = {938, 162},
                       .hintTo = {938, 734},
                       .fadeOutSeconds = 0.8,
                       .endLabel = "牛肉拉面step3结束"}) {}
};

} // namespace wok
