// Seasons the fish-fragrant pork in the wok.
#pragma once

#include "steps/seasoning/SeasoningStep.h"

namespace wok {

struct YXRSStep5 : SeasoningStep {
    using SeasoningStep::SeasoningStep;
};

} // namespace wok
