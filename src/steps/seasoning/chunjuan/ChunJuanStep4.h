#pragma once

#include "steps/PendingStep.h"

namespace wok {

using ChunJuanStep4 = PendingStep;

} // namespace wok
