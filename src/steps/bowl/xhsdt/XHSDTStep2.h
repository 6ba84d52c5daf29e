#pragma once

#include "steps/PendingStep.h"

namespace wok {

using XHSDTStep2 = PendingStep;

} // namespace wok
