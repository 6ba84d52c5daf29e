// Work in a child process that ends with this one, however this one ends.
#pragma once

#include <functional>

namespace wok {

/// Runs `work` in a child process and waits for it. The child, with whatever it starts, ends when this process ends:
/// a message box that SDL forks would otherwise stay on the screen, orphaned, after the game was told to end.
void runTethered(const std::function<void()>& work);

} // namespace wok
