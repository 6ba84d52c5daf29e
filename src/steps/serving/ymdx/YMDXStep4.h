// Serves the braised prawns.
#pragma once

#include "steps/serving/ServingStep.h"

namespace wok {

struct YMDXStep4 : ServingStep {
    using ServingStep::ServingStep;
};

} // namespace wok
