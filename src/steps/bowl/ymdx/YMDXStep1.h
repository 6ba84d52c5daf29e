#pragma once

#include "steps/PendingStep.h"

namespace wok {

using YMDXStep1 = PendingStep;

} // namespace wok
