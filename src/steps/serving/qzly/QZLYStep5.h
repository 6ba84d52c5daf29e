// Serves the steamed sea bass.
#pragma once

#include "steps/serving/ServingStep.h"

namespace wok {

struct QZLYStep5 : ServingStep {
    using ServingStep::ServingStep;
};

} // namespace wok
