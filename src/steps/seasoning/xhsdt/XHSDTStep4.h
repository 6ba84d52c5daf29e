#pragma once

#include "steps/PendingStep.h"

namespace wok {

using XHSDTStep4 = PendingStep;

} // namespace wok
