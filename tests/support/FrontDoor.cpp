#include "support/FrontDoor.h"

namespace wok::test {

namespace {

RigOptions withFirstDish(RigOptions options) {
    if (options.orders.empty() && options.dataFolder.empty()) options.orders = {kFirstDish};
    return options;
}

} // namespace

FrontDoor::FrontDoor(RigOptions options, PlayerOptions playerOptions)
    : rig(withFirstDish(std::move(options))), player(rig, std::move(playerOptions)) {
    rig.launch();
}

Node& FrontDoor::node(std::string_view symbolOrName) {
    Node* found = Rig::showing(symbolOrName);
    if (!found) throw std::runtime_error(std::string(symbolOrName) + " does not show in " + Player::place());
    return *found;
}

Point FrontDoor::spotOn(const Node& target) {
    const std::optional<Point> spot = Rig::spotOn(target);
    if (!spot) throw std::runtime_error("no touch reaches " + target.path());
    return *spot;
}

void FrontDoor::tap(std::string_view symbolOrName) {
    rig.runUntil([symbolOrName] { return Rig::showing(symbolOrName) && Rig::spotOn(node(symbolOrName)); });
    rig.tap(node(symbolOrName));
}

void FrontDoor::openMenu() {
    player.playUntilShowing("MenuView");
    rig.run(1);
}

void FrontDoor::reachRewards() {
    player.playUntilShowing("moneyView");
    rig.run(0.5);
}

std::vector<Node*> FrontDoor::rewardCarrots() {
    std::vector<Node*> carrots;
    for (const Ref<Node>& carrot : node("rewardHuLuoBo").children()) {
        if (carrot->visible) carrots.push_back(carrot.get());
    }
    return carrots;
}

void FrontDoor::feed(const Node& carrot) { rig.drag(spotOn(carrot), node("rabbitView").globalBounds().center()); }

void FrontDoor::drop(const Node& carrot) { rig.drag(spotOn(carrot), Rig::toStage({1300, 400})); }

} // namespace wok::test
