#pragma once

#include "steps/PendingStep.h"

namespace wok {

using YMDXStep4 = PendingStep;

} // namespace wok
