#pragma once

#include "steps/PendingStep.h"

namespace wok {

using ChunJuanStep7 = PendingStep;

} // namespace wok
