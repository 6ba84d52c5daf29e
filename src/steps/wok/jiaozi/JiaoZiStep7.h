#pragma once

#include "steps/PendingStep.h"

namespace wok {

using JiaoZiStep7 = PendingStep;

} // namespace wok
