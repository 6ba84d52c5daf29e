#include "support/moves/Moves.h"

namespace wok::test {

bool playHall(Player&) { return false; }

} // namespace wok::test
