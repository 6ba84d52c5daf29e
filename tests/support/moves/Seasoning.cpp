/*
 * Pours once from the rack and leaves the rest to the Done button. The player's `overdo` option
 * picks both the bottle and the time: 0 gives a pinch from the usual bottle, while 3 holds bottle
 * 3 for the longer time.
 */
#include "support/moves/Moves.h"
#include "ui/base/TiaoWeiJi.h"

namespace wok::test {

namespace {

constexpr int kUsualBottle = 5;
constexpr Point kOverVessel{820, 450};
/// The bar passes its middle after 2.5 s.
constexpr double kPinchSeconds = 1;
// Past the 2.5 s at which the bar crosses its middle, so this pour ends beyond it.
constexpr double kTooMuchSeconds = 3;
constexpr double kSlideInSeconds = 1.5;
constexpr double kSpoonReturnSeconds = 0.6;

} // namespace

bool playSeasoning(Player& player) {
    const auto* rack = Player::step() ? dynamic_cast<TiaoWeiJi*>(Player::step()->find("tiaoWeiJi")) : nullptr;
    // Once something has been poured, the Done button is the next move.
    if (!rack || !Player::step()->touchable || Rig::shows(Player::step()->parent()->child("btnDone.content"))) {
        return false;
    }

    Rig& rig = player.rig;
    const int overdo = player.options.overdo;
    const Ref<Node> bottle = refOf(rack->bottle(overdo ? overdo : kUsualBottle));
    // The rack slides in, so the grip is looked for only after this wait; a spot found earlier
    // would be out of date.
    rig.run(kSlideInSeconds);
    const std::optional<Point> grip = Rig::spotOn(*bottle);
    if (!grip) return false;
    player.shot("rack");

    const Point over = Rig::toStage(kOverVessel);
    rig.press(*grip);
    rig.glide(*grip, over);
    rig.run(overdo ? kTooMuchSeconds : kPinchSeconds);
    player.shot("pour");
    rig.release(over);
    rig.run(kSpoonReturnSeconds);
    return true;
}

} // namespace wok::test
