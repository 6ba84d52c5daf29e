// Seasons the beef broth in the pot.
#pragma once

#include "steps/seasoning/SeasoningStep.h"

namespace wok {

struct NRLMStep2 : SeasoningStep {
    NRLMStep2(Clip& stepView, StepData& data)
        : SeasoningStep(stepView, data, {.keepsAngle = false, .endsThroughAds = true}) {}
};

} // namespace wok
