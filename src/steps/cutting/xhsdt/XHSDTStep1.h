#pragma once

#include "steps/PendingStep.h"

namespace wok {

using XHSDTStep1 = PendingStep;

} // namespace wok
