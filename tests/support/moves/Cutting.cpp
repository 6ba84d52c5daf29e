#include "support/moves/Moves.h"

namespace wok::test {

bool playCutting(Player& player) {
    const Clip* step = Player::step();
    if (!step || !step->find("cutEffectLayer") || !step->touchable || !Player::listens(*step)) return false;

    const Node& pieces = step->child("container");
    const Ref<Node> largest = std::ranges::max(pieces.children(), {}, [](const Ref<Node>& piece) {
        const Rect box = piece->bounds();
        return box.width * box.height;
    });
    if (!largest->name.empty()) player.shot(largest->name);

    // Across its longer side. The slant varies, so that a swipe which fails on a hollow outline is not repeated.
    const Rect box = largest->bounds();
    const double slant = static_cast<double>(nowMs() % 71) - 35;
    const Point half = Point::polar(240, toRadians((box.width > box.height ? 90 : 0) + slant));
    player.rig.drag(largest->localToGlobal(box.center() - half), largest->localToGlobal(box.center() + half));
    player.rig.run(0.2);
    if (!Player::listens(*step)) player.shot("cut-" + std::to_string(step->numChildren()));
    return true;
}

} // namespace wok::test
