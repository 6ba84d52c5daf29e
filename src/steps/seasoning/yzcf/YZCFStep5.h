// Seasons the fried rice in the wok.
#pragma once

#include "steps/seasoning/SeasoningStep.h"

namespace wok {

struct YZCFStep5 : SeasoningStep {
    using SeasoningStep::SeasoningStep;
};

} // namespace wok
