// A toddler: it mixes the scripted player with mashing, and checks on every frame that the game is still sound.
#pragma once

#include "support/Player.h"

namespace wok::test {

struct MonkeyReport {
    int runs = 0;
    int dishes = 0;
    int jumps = 0;
};

/// Plays for about this much game time, in several runs that share their records, and finishes a dish in each. The
/// same seed plays the same. Throws std::runtime_error that names the seed, the time and the place.
MonkeyReport playMonkey(double minutes, std::uint64_t seed, bool printTrace = false);

} // namespace wok::test
