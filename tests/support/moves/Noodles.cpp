#include "support/moves/Moves.h"

namespace wok::test {

bool playNoodles(Player&) { return false; }

} // namespace wok::test
