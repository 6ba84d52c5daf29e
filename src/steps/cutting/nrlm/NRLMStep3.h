#pragma once

#include "steps/PendingStep.h"

namespace wok {

using NRLMStep3 = PendingStep;

} // namespace wok
