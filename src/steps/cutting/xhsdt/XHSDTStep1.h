// Tomato and egg soup: cutting the tomato, scallion and garlic.
#pragma once

#include "steps/cutting/CuttingStep.h"
#include "steps/cutting/Foodstuffs.h"

namespace wok {

struct XHSDTStep1 : CuttingStep {
    XHSDTStep1(Clip& stepView, StepData& data)
        : CuttingStep(stepView, data,
                      {.cutItems = {{"xiHongShi", food::kTomato},
                                    {"cong", food::kScallion, food::kScallionOutline},
                                    {"suan", food::kGarlic}},
                       .hintFrom = {938, 162},
                       .hintTo = {938, 734},
                       .endLabel = "西红柿鸡蛋汤step1结束"}) {}
};

} // namespace wok
