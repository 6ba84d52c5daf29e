#pragma once

#include "steps/PendingStep.h"

namespace wok {

using JiaoZiStep1 = PendingStep;

} // namespace wok
