#include "support/moves/Moves.h"

namespace wok::test {

bool playPicking(Player&) { return false; }

} // namespace wok::test
