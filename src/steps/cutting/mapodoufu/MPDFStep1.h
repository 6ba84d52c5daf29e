#pragma once

#include "steps/PendingStep.h"

namespace wok {

using MPDFStep1 = PendingStep;

} // namespace wok
