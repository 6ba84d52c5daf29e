// The root of the game: it runs the start-up chain and owns the layers in which scenes and overlays live.
#pragma once

#include "platform/display/Node.h"

namespace wok {

/// Starts the game on the running runtime's stage.
void launchGame();

} // namespace wok
