#pragma once

#include "steps/PendingStep.h"

namespace wok {

using QZLYStep3 = PendingStep;

} // namespace wok
