#pragma once

#include "steps/PendingStep.h"

namespace wok {

using YZCFStep6 = PendingStep;

} // namespace wok
