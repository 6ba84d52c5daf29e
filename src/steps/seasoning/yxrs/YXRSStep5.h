#pragma once

#include "steps/PendingStep.h"

namespace wok {

using YXRSStep5 = PendingStep;

} // namespace wok
