// Owning handles for SDL objects; for the platform's own sources only.
#pragma once

#include "platform/core/Releaser.h"

#include <SDL.h>

#include <memory>

namespace wok {

using Texture = std::unique_ptr<SDL_Texture, Releaser<SDL_DestroyTexture>>;

} // namespace wok
