/*
 * Works a step that has a tray of tools and a product, by stirring or by using one tool. Stirring
 * is tried first and needs the view itself to wait for a press; otherwise the first tray part that
 * waits for one is used. Both moves take the end of that waiting as the sign that the work is
 * done.
 */
#include "support/moves/Moves.h"

namespace wok::test {

namespace {

bool awaitsPress(const Node& node) {
    return node.hasListener(event::touchBegin) || node.hasListener(event::pointerDown);
}

/// Circles through the content until the step stops listening.
bool stir(Player& player, Clip& view, const Node& content) {
    // Each frame turns 9 degrees, so a circle takes 40 frames and the limit allows 15 circles.
    constexpr double kRadius = 160;
    constexpr int kMostFrames = 600;
    const Node* tool = view.find("shao") ? view.find("shao") : view.find("kuaiZi");
    if (!tool || !Rig::shows(*tool) || !awaitsPress(view)) return false;
    const auto onCircle = [&](int frame) {
        return view.localToGlobal(content.position() + Point::polar(kRadius, toRadians(frame * 9)));
    };
    // The press must land inside the view; if something else covers the start of the circle, there
    // is nothing to stir yet.
    if (!view.contains(stage().targetAt(onCircle(0)))) return false;
    const std::string label = "stir" + std::to_string(view.clip("tools").currentFrame());
    player.rig.press(onCircle(0));
    int frame = 0;
    while (awaitsPress(view) && ++frame < kMostFrames) {
        player.rig.move(onCircle(frame));
        player.rig.frame();
        if (frame == 40) player.shot(label);
    }
    player.rig.release(onCircle(frame));
    player.rig.run(0.3);
    player.shot(label + "-done");
    return true;
}

/// Holds whatever the tray offers with its spout over the content, then lets go: a pour and a drop alike.
bool useTool(Player& player, Clip& view, const Node& content) {
    constexpr Point kAboveRight{150, -130};
    for (const Ref<Node>& part : view.children()) {
        const auto tray = std::dynamic_pointer_cast<Clip>(part);
        // This pointer shares ownership, so the tray can still be asked whether it has finished
        // even if the view drops it meanwhile.
        const std::optional<Point> spot = tray && awaitsPress(*tray) ? Rig::spotOn(*tray) : std::nullopt;
        if (!spot) continue;
        const std::string label = tray->name + std::to_string(tray->currentFrame());
        const Point over = view.localToGlobal(content.position() + kAboveRight);
        const auto finished = [&] { return !awaitsPress(*tray); };
        player.shot(label);
        player.rig.press(*spot);
        player.rig.glide(*spot, over);
        // A pour may finish while the tool is held. A tool that needs the release waits out both
        // limits, 1.7 s in all.
        player.rig.runUntil(finished, 1);
        player.shot(label + "-held");
        player.rig.runUntil(finished, 0.7);
        player.rig.release(over);
        player.rig.run(1.2);
        player.shot(label + "-done");
        return true;
    }
    return false;
}

} // namespace

bool playKit(Player& player) {
    if (!Player::step()) return false;
    const Ref<Clip> view = refOf(*Player::step());
    const Node* content = view->find("productView");
    if (!content || !view->find("tools")) return false;
    // A clock past 90 degrees only gives a picture; it does not count as work.
    if (const Node* clock = view->find("clock"); clock && Rig::shows(*clock) && clock->child("mView").rotation > 90) {
        player.shot("simmer");
    }
    return stir(player, *view, *content) || useTool(player, *view, *content);
}

} // namespace wok::test
