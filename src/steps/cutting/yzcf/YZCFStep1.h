#pragma once

#include "steps/PendingStep.h"

namespace wok {

using YZCFStep1 = PendingStep;

} // namespace wok
