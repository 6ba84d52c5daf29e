#pragma once

#include "steps/PendingStep.h"

namespace wok {

using YXRSStep6 = PendingStep;

} // namespace wok
