#pragma once

#include "steps/PendingStep.h"

namespace wok {

using YZCFStep3 = PendingStep;

} // namespace wok
