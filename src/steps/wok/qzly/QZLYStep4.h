#pragma once

#include "steps/PendingStep.h"

namespace wok {

using QZLYStep4 = PendingStep;

} // namespace wok
