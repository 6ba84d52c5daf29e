#pragma once

#include "steps/PendingStep.h"

namespace wok {

using YXRSStep2 = PendingStep;

} // namespace wok
