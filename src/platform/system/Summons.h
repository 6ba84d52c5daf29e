// Lets a second start of the game bring the copy that runs to the front: it signals the process that holds the records.
#pragma once

namespace wok::summons {

/// From here on a summons is kept for `taken`, and does not end the process.
void listen();
/// Whether one came since this was last asked.
bool taken();
/// Summons the process if it runs this program. False if it does not, or cannot be reached.
bool send(int process);

} // namespace wok::summons
