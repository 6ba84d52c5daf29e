#pragma once

#include "steps/PendingStep.h"

namespace wok {

using NRLMStep6 = PendingStep;

} // namespace wok
