// What the scripted player knows how to do. Each move looks at the screen, and if it finds its kind of work there,
// does one piece of it by touches and answers true. A move keeps no memory, so the player can take over at any moment.
#pragma once

#include "support/Player.h"

namespace wok::test {

/// Answers the rating prompt, or any other alert, with its second button.
bool playAlert(Player& player);
/// Skips the logo, taps Play, takes the order and collects the rewards.
bool playHall(Player& player);
/// Drags an ingredient onto its silhouette.
bool playPicking(Player& player);
/// Swipes across the ingredient on the board.
bool playCutting(Player& player);
/// Pours from the rack.
bool playSeasoning(Player& player);
/// Pours, drops and stirs.
bool playKit(Player& player);
/// The dumplings' hand work.
bool playDumplings(Player& player);
/// The spring rolls' hand work.
bool playRolls(Player& player);
/// Dresses the noodle bowl.
bool playNoodles(Player& player);

} // namespace wok::test
