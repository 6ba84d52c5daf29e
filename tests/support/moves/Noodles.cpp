/*
 * Lays one topping for each call: whatever the tray offers goes to the first listed place that is
 * still hidden.
 */
#include "support/moves/Moves.h"

namespace wok::test {

bool playNoodles(Player& player) {
    if (Player::place() != "NRLMStep5") return false;
    const Ref<Clip> view = refOf(*Player::step());
    const Node& tray = view->child("tools");
    for (const std::string name : {"luoBo1", "luoBo2", "luoBo3", "niuRou1", "niuRou2", "niuRou3", "xiangCai"}) {
        const Node& place = view->child("productView." + name);
        // A visible place has been filled already.
        if (place.visible) continue;
        const std::optional<Point> spot = Player::listens(tray) ? Rig::spotOn(tray) : std::nullopt;
        if (!spot) return false;
        // A hidden place still has a position, which is where the topping has to land.
        const Point target = place.localToGlobal({});
        player.shot(name);
        player.rig.press(*spot);
        player.rig.glide(*spot, target);
        player.rig.release(target);
        player.rig.run(0.2);
        return true;
    }
    return false;
}

} // namespace wok::test
