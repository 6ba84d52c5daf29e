#pragma once

#include "steps/PendingStep.h"

namespace wok {

using GBJDStep1 = PendingStep;

} // namespace wok
