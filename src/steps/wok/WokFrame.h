// What the wok steps have in common.
#pragma once

#include "steps/kit/KitStep.h"

namespace wok {

/// The wok comes from the left, and the tray after it from the right.
inline std::vector<Arrival> wokEntry() {
    return {{"guo", -1000, {slowed(0.5), ease::backOut(1.4)}}, {"tools", 1000, {slowed(0.5), ease::backOut(1.4), 0.5}}};
}

} // namespace wok
