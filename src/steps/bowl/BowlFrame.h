// What the steps that marinate or mix in a bowl have in common.
#pragma once

#include "steps/kit/KitStep.h"

namespace wok {

/// The points in which they differ.
struct BowlFrame {
    std::string vessel = "wan";
    /// Seconds by which the tray follows the vessel in.
    double trayDelay = 0.5;
    /// See `TrayReturn::fromWhereItLeft`.
    bool trayFromWhereItLeft = false;
    PourStyle pours;
    DropStyle drops;
    Exit exit;
};

inline KitFrame bowlFrame(BowlFrame bowl) {
    return {
        .entry = {{bowl.vessel, 1000, {slowed(0.5), ease::backOut(1.4)}},
                  {"tools", 1000, {slowed(0.5), ease::backOut(1.4), bowl.trayDelay}}},
        .prompt = "SD_YI_CI_JIA_DAO_WAN_LI",
        .trayReturn = {.motion = {slowed(0.5), ease::backOut(1.6)},
                       .fadesIn = true,
                       .fromWhereItLeft = bowl.trayFromWhereItLeft},
        .pours = bowl.pours,
        .drops = bowl.drops,
        .exit = std::move(bowl.exit),
    };
}

} // namespace wok
