/*
 * Taps the second button once a touch reaches it; until then it lets one frame pass and still
 * answers true.
 */
#include "support/moves/Moves.h"

namespace wok::test {

bool playAlert(Player& player) {
    const Node* alert = Rig::showing("Alert");
    if (!alert) return false;
    if (const std::optional<Point> spot = Rig::spotOn(alert->child("card.btnNo"))) {
        player.shot("alert");
        player.rig.tap(*spot);
    } else {
        player.rig.frame();
    }
    return true;
}

} // namespace wok::test
