#pragma once

#include "steps/PendingStep.h"

namespace wok {

using YXRSStep1 = PendingStep;

} // namespace wok
