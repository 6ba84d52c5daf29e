// Chance for effects.
#pragma once

#include "platform/Runtime.h"

namespace wok::ExMath {

/// Uniform in [-0.5, 0.5).
inline double getRandom() { return runtime().effectsRandom().next() - 0.5; }

} // namespace wok::ExMath
