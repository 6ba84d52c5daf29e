#pragma once

#include "steps/PendingStep.h"

namespace wok {

using NRLMStep5 = PendingStep;

} // namespace wok
