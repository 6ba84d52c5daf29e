#pragma once

#include "steps/PendingStep.h"

namespace wok {

using ChunJuanStep1 = PendingStep;

} // namespace wok
