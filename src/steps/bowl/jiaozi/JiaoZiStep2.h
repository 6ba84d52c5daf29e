#pragma once

#include "steps/PendingStep.h"

namespace wok {

using JiaoZiStep2 = PendingStep;

} // namespace wok
