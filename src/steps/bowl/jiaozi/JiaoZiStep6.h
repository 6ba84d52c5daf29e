#pragma once

#include "steps/PendingStep.h"

namespace wok {

using JiaoZiStep6 = PendingStep;

} // namespace wok
