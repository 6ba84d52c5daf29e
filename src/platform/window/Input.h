// Turns SDL's mouse, finger and key events into the stage's input.
#pragma once

#include "platform/display/Stage.h"
#include "platform/window/Sdl.h"

namespace wok {

class Input {
public:
    /// `pixelsPerPoint` takes the window's coordinates to the stage's.
    void handle(const SDL_Event& e, Stage& stage, double pixelsPerPoint);

private:
    void handleFinger(const SDL_TouchFingerEvent& e, Stage& stage);

    /// SDL's finger ids are wide and belong to a device; the stage's are small.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    int nextId_ = 0;
};

} // namespace wok
