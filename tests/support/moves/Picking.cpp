/*
 * Drags one ingredient for each call, found by comparing the frame of an option with that of the
 * silhouette in a slot.
 */
#include "controller/ScreenSolution.h"
#include "support/moves/Moves.h"

namespace wok::test {

bool playPicking(Player& player) {
    const Node* scene = Rig::showing("XuanShiCai");
    if (!scene) return false;
    for (const char* slotName : {"s1", "s2", "s3"}) {
        const Node& slot = scene->child(slotName);
        for (const char* optionName : {"o1", "o2", "o3", "o4", "o5", "o6"}) {
            const Clip& option = scene->clip(optionName);
            const Point from = option.localToGlobal({});
            if (option.currentFrame() != slot.clip("sItems").currentFrame()) continue;
            // The option itself must be what a touch at its origin hits, so one that is covered or
            // out of reach is passed over.
            if (&stage().targetAt(from) != &option) continue;
            player.shot(slotName);
            // The finger lets go at the drag offset from the slot's origin, not on the origin.
            player.rig.drag(from, slot.localToGlobal({0, -ScreenSolution::getInstance().dragOffsetY}));
            return true;
        }
    }
    return false;
}

} // namespace wok::test
