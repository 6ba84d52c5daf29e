#pragma once

#include "steps/PendingStep.h"

namespace wok {

using MPDFStep2 = PendingStep;

} // namespace wok
