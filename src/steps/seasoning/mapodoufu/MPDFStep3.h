// Seasons the mapo tofu in the wok.
#pragma once

#include "steps/seasoning/SeasoningStep.h"

namespace wok {

struct MPDFStep3 : SeasoningStep {
    using SeasoningStep::SeasoningStep;
};

} // namespace wok
