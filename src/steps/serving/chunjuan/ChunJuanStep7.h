// Serves the spring rolls.
#pragma once

#include "steps/serving/ServingStep.h"

namespace wok {

struct ChunJuanStep7 : ServingStep {
    using ServingStep::ServingStep;
};

} // namespace wok
