#pragma once

#include "steps/PendingStep.h"

namespace wok {

using GBJDStep5 = PendingStep;

} // namespace wok
