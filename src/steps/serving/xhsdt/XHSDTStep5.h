#pragma once

#include "steps/PendingStep.h"

namespace wok {

using XHSDTStep5 = PendingStep;

} // namespace wok
