#pragma once

#include "steps/PendingStep.h"

namespace wok {

using JiaoZiStep8 = PendingStep;

} // namespace wok
