#pragma once

#include "steps/PendingStep.h"

namespace wok {

using YZCFStep5 = PendingStep;

} // namespace wok
