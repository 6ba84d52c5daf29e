#pragma once

#include "steps/PendingStep.h"

namespace wok {

using YMDXStep3 = PendingStep;

} // namespace wok
