// The launched game with a player at it, and the things that a child does there on purpose.
#pragma once

#include "support/Player.h"

#include <nlohmann/json.hpp>

namespace wok::test {

/// Mapo tofu.
inline constexpr int kFirstDish = 2;

struct FrontDoor {
    explicit FrontDoor(RigOptions options = {}, PlayerOptions playerOptions = {});

    /// The showing clip of this symbol or node of this name; throws if there is none.
    static Node& node(std::string_view symbolOrName);
    /// A point at which a touch reaches the node; throws if there is none.
    static Point spotOn(const Node& target);
    /// Waits until a touch reaches it.
    void tap(std::string_view symbolOrName);
    /// Plays until the menu stands open.
    void openMenu();
    /// Plays until the money and the carrots are out.
    void reachRewards();
    /// The reward carrots that lie on the table.
    static std::vector<Node*> rewardCarrots();
    /// Drags the carrot onto the rabbit.
    void feed(const Node& carrot);
    /// Lets the carrot go above the table, from where it glides to the pile.
    void drop(const Node& carrot);
    int customersCalled() const { return rig.countTraced("游戏开始"); }
    Json pile() { return rig.stored("bramble_ton_huluobo"); }

    Rig rig;
    Player player;
};

} // namespace wok::test
