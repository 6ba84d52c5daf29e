#pragma once

#include "steps/PendingStep.h"

namespace wok {

using NRLMStep2 = PendingStep;

} // namespace wok
