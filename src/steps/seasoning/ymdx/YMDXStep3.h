// Seasons the braised prawns in the wok.
#pragma once

#include "steps/seasoning/SeasoningStep.h"

namespace wok {

struct YMDXStep3 : SeasoningStep {
    using SeasoningStep::SeasoningStep;
};

} // namespace wok
