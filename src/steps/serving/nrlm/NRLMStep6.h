// Serves the beef noodles.
#pragma once

#include "steps/serving/ServingStep.h"

namespace wok {

struct NRLMStep6 : ServingStep {
    using ServingStep::ServingStep;
};

} // namespace wok
