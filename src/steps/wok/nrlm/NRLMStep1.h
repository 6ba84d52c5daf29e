#pragma once

#include "steps/PendingStep.h"

namespace wok {

using NRLMStep1 = PendingStep;

} // namespace wok
