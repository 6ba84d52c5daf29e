/*
 * Touches nothing and always answers false, so it never claims work.
 */
#include "support/moves/Moves.h"

namespace wok::test {

bool playEggs(Player&) { return false; }

} // namespace wok::test
