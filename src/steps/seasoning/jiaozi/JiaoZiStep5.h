#pragma once

#include "steps/PendingStep.h"

namespace wok {

using JiaoZiStep5 = PendingStep;

} // namespace wok
