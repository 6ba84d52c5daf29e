#include "support/moves/Moves.h"

namespace wok::test {

bool playCutting(Player&) { return false; }

} // namespace wok::test
