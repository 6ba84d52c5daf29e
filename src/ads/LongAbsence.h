// Notices that the app has come back after a while in the background.
#pragma once

#include "platform/Runtime.h"

namespace wok {

/// Takes the owner's listeners for the stage's `activate` and `deactivate`.
inline void onReturnFromLongAbsence(const Owner& owner, Callback call) {
    constexpr std::int64_t kLongAbsenceMs = 5000;
    const auto lastStamp = std::make_shared<std::int64_t>(nowMs());
    stage().on(event::deactivate, owner, [lastStamp] { *lastStamp = nowMs(); });
    stage().on(event::activate, owner, [lastStamp, call = std::move(call)] {
        if (nowMs() - *lastStamp > kLongAbsenceMs) call();
    });
}

} // namespace wok
