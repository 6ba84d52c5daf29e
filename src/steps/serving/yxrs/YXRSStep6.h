// Serves the fish-fragrant pork.
#pragma once

#include "steps/serving/ServingStep.h"

namespace wok {

struct YXRSStep6 : ServingStep {
    using ServingStep::ServingStep;
};

} // namespace wok
