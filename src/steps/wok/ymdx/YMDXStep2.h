#pragma once

#include "steps/PendingStep.h"

namespace wok {

using YMDXStep2 = PendingStep;

} // namespace wok
