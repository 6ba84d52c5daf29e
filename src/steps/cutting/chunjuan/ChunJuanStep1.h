// Spring rolls: cutting the pork, carrot, scallion and shiitake.
#pragma once

#include "steps/cutting/CuttingStep.h"
#include "steps/cutting/Foodstuffs.h"

namespace wok {

struct ChunJuanStep1 : CuttingStep {
    ChunJuanStep1(Clip& stepView, StepData& data)
        : CuttingStep(stepView, data,
                      {.cutItems = {{"rou", food::kPork},
                                    {"huLuoBo", food::kCarrot},
                                    {"cong", food::kScallion, food::kScallionOutline},
                                    {"xiangGu", food::kShiitake}},
                       .endLabel = "春卷step1结束"}) {}
};

} // namespace wok
