#pragma once

#include "steps/PendingStep.h"

namespace wok {

using QZLYStep5 = PendingStep;

} // namespace wok
