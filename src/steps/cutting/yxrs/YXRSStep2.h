// Fish-fragrant pork: cutting the pork, carrot, wood ear, bamboo shoot and green pepper.
#pragma once

#include "steps/cutting/CuttingStep.h"
#include "steps/cutting/Foodstuffs.h"

namespace wok {

struct YXRSStep2 : CuttingStep {
    YXRSStep2(Clip& stepView, StepData& data)
        : CuttingStep(stepView, data,
                      {.cutItems = {{"rou", food::kPork},
                                    {"huLuoBo", food::kCarrot},
                                    {"heiMuEr", food::kWoodEar},
                                    {"sun", food::kBambooShoot},
                                    {"qingJiao", food::kGreenPepper}},
                       .hintTo = {868, 780},
                       .endLabel = "鱼香肉丝step2结束"}) {}
};

} // namespace wok
