// Serves the fried rice.
#pragma once

#include "steps/serving/ServingStep.h"

namespace wok {

struct YZCFStep6 : ServingStep {
    using ServingStep::ServingStep;
};

} // namespace wok
