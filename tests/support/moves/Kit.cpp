#include "support/moves/Moves.h"

namespace wok::test {

bool playKit(Player&) { return false; }

} // namespace wok::test
