#include "support/moves/Moves.h"

namespace wok::test {

bool playSeasoning(Player&) { return false; }

} // namespace wok::test
