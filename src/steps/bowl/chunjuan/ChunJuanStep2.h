#pragma once

#include "steps/PendingStep.h"

namespace wok {

using ChunJuanStep2 = PendingStep;

} // namespace wok
