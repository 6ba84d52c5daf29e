// The title scene's way into the cartoon corner. The corner's controller decides whether it shows.
#pragma once

#include "media/MoviesController.h"
#include "platform/clips/Clip.h"

namespace wok {

class VideoButton : public Clip {
public:
    explicit VideoButton(ClipSource source) : Clip(std::move(source)) {
        preload = false;
        on(event::addedToStage, *this, [this] {
            off(event::addedToStage, *this);
            MoviesController::getInstance().bindVideoBtn(*this);
        });
        on(event::removedFromStage, *this, [] { MoviesController::getInstance().unbindVideoBtn(); });
    }
};

} // namespace wok
