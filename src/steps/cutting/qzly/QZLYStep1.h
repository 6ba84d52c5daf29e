#pragma once

#include "steps/PendingStep.h"

namespace wok {

using QZLYStep1 = PendingStep;

} // namespace wok
