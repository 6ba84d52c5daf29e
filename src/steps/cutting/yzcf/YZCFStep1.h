// Yangzhou fried rice: cutting the ham, cucumber and shrimp.
#pragma once

#include "steps/cutting/CuttingStep.h"
#include "steps/cutting/Foodstuffs.h"

namespace wok {

struct YZCFStep1 : CuttingStep {
    YZCFStep1(Clip& stepView, StepData& data)
        : CuttingStep(stepView, data,
                      {.cutItems = {{"huoTui", food::kHam}, {"huangGua", food::kCucumber}, {"xia", food::kShrimp}},
                       .lastStars = Praise::Silent,
                       .fadeOutSeconds = 0.8,
                       .endLabel = "扬州炒饭step1结束"}) {}
};

} // namespace wok
