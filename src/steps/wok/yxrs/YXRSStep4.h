#pragma once

#include "steps/PendingStep.h"

namespace wok {

using YXRSStep4 = PendingStep;

} // namespace wok
