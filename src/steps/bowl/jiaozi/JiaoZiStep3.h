#pragma once

#include "steps/PendingStep.h"

namespace wok {

using JiaoZiStep3 = PendingStep;

} // namespace wok
