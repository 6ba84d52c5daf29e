// Serves the tomato and egg soup.
#pragma once

#include "steps/serving/ServingStep.h"

namespace wok {

struct XHSDTStep5 : ServingStep {
    using ServingStep::ServingStep;
};

} // namespace wok
