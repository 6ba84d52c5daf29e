#pragma once

#include "steps/PendingStep.h"

namespace wok {

using GBJDStep2 = PendingStep;

} // namespace wok
