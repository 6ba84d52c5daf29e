#pragma once

#include "steps/PendingStep.h"

namespace wok {

using GBJDStep3 = PendingStep;

} // namespace wok
