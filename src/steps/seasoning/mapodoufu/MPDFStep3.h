#pragma once

#include "steps/PendingStep.h"

namespace wok {

using MPDFStep3 = PendingStep;

} // namespace wok
