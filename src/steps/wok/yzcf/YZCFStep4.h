#pragma once

#include "steps/PendingStep.h"

namespace wok {

using YZCFStep4 = PendingStep;

} // namespace wok
