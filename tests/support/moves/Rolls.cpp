#include "support/moves/Moves.h"

namespace wok::test {

bool playRolls(Player&) { return false; }

} // namespace wok::test
