// Seasons the spring-roll filling in the wok.
#pragma once

#include "steps/seasoning/SeasoningStep.h"

namespace wok {

struct ChunJuanStep4 : SeasoningStep {
    ChunJuanStep4(Clip& stepView, StepData& data) : SeasoningStep(stepView, data, {.endsThroughAds = true}) {}
};

} // namespace wok
