#pragma once

#include "steps/PendingStep.h"

namespace wok {

using ChunJuanStep3 = PendingStep;

} // namespace wok
