#pragma once

#include "steps/PendingStep.h"

namespace wok {

using YZCFStep2 = PendingStep;

} // namespace wok
