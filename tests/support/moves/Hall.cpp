#include "support/moves/Moves.h"

namespace wok::test {

namespace {

/// Taps the node, if a touch reaches it, once it has had time to finish its entrance.
bool tapSettled(Player& player, Node* node, const std::string& label, double entranceSeconds) {
    if (!node || !Rig::spotOn(*node)) return false;
    const Ref<Node> held = refOf(*node);
    player.rig.run(entranceSeconds);
    if (const std::optional<Point> spot = Rig::spotOn(*held)) {
        player.shot(label);
        player.rig.tap(*spot);
    }
    return true;
}

bool hangPendant(Player& player, Node& overlay) {
    Node& top = *overlay.children().back();
    return tapSettled(player, &top, top.name == "btnClose" ? "tree" : "pendant", 1.2);
}

/// Takes the money, feeds the rabbit the first carrots and puts the others on the pile.
bool takeReward(Player& player, Node& hall) {
    if (tapSettled(player, hall.find("moneyView"), "rewards", 0.6)) return true;
    // One that a second finger has left lying is the hall's own child.
    std::vector<Ref<Node>> carrots = hall.child("rewardHuLuoBo").children();
    std::ranges::copy_if(hall.children(), std::back_inserter(carrots),
                         [](const Ref<Node>& child) { return child->name.size() == 2 && child->name[0] == 'h'; });
    for (const Ref<Node>& carrot : carrots) {
        const std::optional<Point> spot = Rig::spotOn(*carrot);
        if (!spot) continue;
        const bool feeds = carrot->name <= "h2";
        const Point target = hall.child(feeds ? "rabbitView" : "yiDuiHuLuoBo").globalBounds().center();
        player.rig.press(*spot);
        player.rig.glide(*spot, target);
        player.shot(feeds ? "feeding" : "piling");
        player.rig.release(target);
        player.rig.run(0.6);
        return true;
    }
    return false;
}

} // namespace

bool playHall(Player& player) {
    if (Rig::showing("WechatInfo")) {
        // A press anywhere but on the code closes it.
        player.rig.tap({10, stage().area().center().y});
        player.rig.run(0.5);
        return true;
    }
    if (tapSettled(player, Rig::showing("LoadingLogoClip"), "logo", 2)) return true;
    if (tapSettled(player, Rig::showing("PlayButton"), "title", 1.5)) return true;
    if (Node* tree = Rig::showing("GuaJianCollection")) return hangPendant(player, *tree);
    if (Node* book = Rig::showing("Collections")) return tapSettled(player, book->find("btnClose"), "book", 0.5);
    if (Node* dialog = Rig::showing("AbortConfirm")) return tapSettled(player, dialog->find("content.btnNo"), "no", 0);

    Node* hall = Rig::showing("Hall");
    if (!hall) return false;
    if (Node* menu = Rig::showing("MenuView")) return tapSettled(player, menu->find("btnGo"), "menu", 0.2);
    if (hall->clip("books").currentFrame() > 1) player.shot(hall->child("books").alpha < 1 ? "reaction" : "meal");
    return tapSettled(player, hall->find("customerView"), "order", 1.2) || takeReward(player, *hall);
}

} // namespace wok::test
