#pragma once

#include "steps/PendingStep.h"

namespace wok {

using GBJDStep4 = PendingStep;

} // namespace wok
