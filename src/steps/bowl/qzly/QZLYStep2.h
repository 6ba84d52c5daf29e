#pragma once

#include "steps/PendingStep.h"

namespace wok {

using QZLYStep2 = PendingStep;

} // namespace wok
