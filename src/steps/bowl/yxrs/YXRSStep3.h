#pragma once

#include "steps/PendingStep.h"

namespace wok {

using YXRSStep3 = PendingStep;

} // namespace wok
