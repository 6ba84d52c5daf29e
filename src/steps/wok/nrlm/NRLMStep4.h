#pragma once

#include "steps/PendingStep.h"

namespace wok {

using NRLMStep4 = PendingStep;

} // namespace wok
