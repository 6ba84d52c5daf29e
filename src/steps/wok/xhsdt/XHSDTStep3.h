#pragma once

#include "steps/PendingStep.h"

namespace wok {

using XHSDTStep3 = PendingStep;

} // namespace wok
