#include "support/moves/Moves.h"

namespace wok::test {

bool playDumplings(Player&) { return false; }

} // namespace wok::test
