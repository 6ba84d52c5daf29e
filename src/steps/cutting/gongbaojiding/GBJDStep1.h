// Kung pao chicken: cutting the chicken, cucumber and carrot.
#pragma once

#include "steps/cutting/CuttingStep.h"
#include "steps/cutting/Foodstuffs.h"

namespace wok {

struct GBJDStep1 : CuttingStep {
    GBJDStep1(Clip& stepView, StepData& data)
        : CuttingStep(stepView, data,
                      {.cutItems = {{.view = "jiRou", .food = food::kChicken, .cut = "ChickenDiced"},
                                    {"huangGua", food::kCucumber},
                                    {"huLuoBo", food::kCarrot}},
                       .starsAt = stepView.child("ban").position(),
                       .lastStars = Praise::Silent,
                       .leavesTo = Side::Right,
                       .endLabel = "宫保鸡丁step1结束"}) {}
};

} // namespace wok
