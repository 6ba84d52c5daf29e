// Seasons the sea bass in the steamer.
#pragma once

#include "steps/seasoning/SeasoningStep.h"

namespace wok {

struct QZLYStep3 : SeasoningStep {
    QZLYStep3(Clip& stepView, StepData& data)
        : SeasoningStep(stepView, data,
                        {.keepsAngle = false, .vesselStays = true, .endsThroughAds = true, .keepsPrompting = true}) {}
};

} // namespace wok
