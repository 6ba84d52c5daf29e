// Seasons the tomato and egg soup in the pot.
#pragma once

#include "steps/seasoning/SeasoningStep.h"

namespace wok {

struct XHSDTStep4 : SeasoningStep {
    using SeasoningStep::SeasoningStep;
};

} // namespace wok
