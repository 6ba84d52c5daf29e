#pragma once

#include "steps/PendingStep.h"

namespace wok {

using ChunJuanStep5 = PendingStep;

} // namespace wok
