// Serves the kung pao chicken.
#pragma once

#include "steps/serving/ServingStep.h"

namespace wok {

struct GBJDStep5 : ServingStep {
    using ServingStep::ServingStep;
};

} // namespace wok
