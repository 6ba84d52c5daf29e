// Serves the mapo tofu.
#pragma once

#include "steps/serving/ServingStep.h"

namespace wok {

struct MPDFStep4 : ServingStep {
    using ServingStep::ServingStep;
};

} // namespace wok
