#pragma once

#include "steps/PendingStep.h"

namespace wok {

using JiaoZiStep4 = PendingStep;

} // namespace wok
