// Mapo tofu: cutting the tofu, pork and scallion.
#pragma once

#include "steps/cutting/CuttingStep.h"
#include "steps/cutting/Foodstuffs.h"

namespace wok {

struct MPDFStep1 : CuttingStep {
    MPDFStep1(Clip& stepView, StepData& data)
        : CuttingStep(stepView, data,
                      {.cutItems = {{"douFu", food::kTofu},
                                    {"zhuRou", food::kPork, food::kPorkOutline},
                                    {"cong", food::kScallion, food::kScallionOutline}},
                       .lastStars = Praise::Silent,
                       .leavesTo = Side::Right,
                       .endLabel = "麻婆豆腐step1结束"}) {}
};

} // namespace wok
