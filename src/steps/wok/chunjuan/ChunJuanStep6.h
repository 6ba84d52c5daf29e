#pragma once

#include "steps/PendingStep.h"

namespace wok {

using ChunJuanStep6 = PendingStep;

} // namespace wok
