// Seasons the kung pao chicken in the wok.
#pragma once

#include "steps/seasoning/SeasoningStep.h"

namespace wok {

struct GBJDStep4 : SeasoningStep {
    using SeasoningStep::SeasoningStep;
};

} // namespace wok
