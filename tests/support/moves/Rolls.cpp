/*
 * Carries the filling from the bowl to the wrapper in one press. For the folds it only takes a
 * picture.
 */
#include "support/moves/Moves.h"

namespace wok::test {

bool playRolls(Player& player) {
    if (Player::place() != "ChunJuanStep5") return false;
    const Clip& view = *Player::step();
    const Node& bowl = view.child("tools");
    const Clip& wrapper = view.clip("chunJuan");
    // The folds are tapped where the hint hand points.
    if (Rig::showing("clickView")) player.shot("fold" + std::to_string(wrapper.currentFrame()));
    // While the bowl takes no touch the answer is false, which leaves the turn to other moves.
    const std::optional<Point> spot = Player::listens(bowl) ? Rig::spotOn(bowl) : std::nullopt;
    if (!spot) return false;
    player.rig.press(*spot);
    player.shot("spoon");
    const Point onWrapper = wrapper.localToGlobal({});
    player.rig.glide(*spot, onWrapper);
    player.rig.release(onWrapper);
    return true;
}

} // namespace wok::test
