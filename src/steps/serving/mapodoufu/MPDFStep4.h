#pragma once

#include "steps/PendingStep.h"

namespace wok {

using MPDFStep4 = PendingStep;

} // namespace wok
