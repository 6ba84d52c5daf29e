/*
 * Passes the left mouse button, mouse motion, fingers on a touch screen and the Back and Home keys
 * on to the stage. `handle` sorts the events, and `handleFinger` gives each finger an id that
 * lasts until it lifts.
 */
#include "platform/window/Input.h"

namespace wok {

void Input::handle(const SDL_Event& e, Stage& stage, double pixelsPerPoint) {
    const auto at = [pixelsPerPoint](int x, int y) { return Point{x * pixelsPerPoint, y * pixelsPerPoint}; };
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) stage.touchDown(Stage::kMouseId, at(e.button.x, e.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) stage.touchUp(Stage::kMouseId, at(e.button.x, e.button.y));
        break;
    case SDL_MOUSEMOTION: stage.touchMove(Stage::kMouseId, at(e.motion.x, e.motion.y)); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(e.tfinger, stage); break;
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_AC_BACK) stage.pressKey(Key::Back);
        if (e.key.keysym.sym == SDLK_AC_HOME) stage.pressKey(Key::Home);
        break;
    default: break;
    }
}

void Input::handleFinger(const SDL_TouchFingerEvent& e, Stage& stage) {
    // A laptop's touch pad reports fingers too, but it is the mouse.
    if (SDL_GetTouchDeviceType(e.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // Whichever event of a finger comes first takes a new id. `nextId_` only grows, so a lifted
    // finger's id is not given again.
    const auto [finger, isNew] = fingers_.try_emplace({e.touchId, e.fingerId}, nextId_);
    if (isNew) ++nextId_;
    const int id = finger->second;
    // SDL gives fingers as shares of the window: 0.5 on a stage 800 wide is 400.
    const Point at{1.0 * e.x * stage.width(), 1.0 * e.y * stage.height()};
    if (e.type == SDL_FINGERDOWN) return stage.touchDown(id, at);
    if (e.type == SDL_FINGERMOTION) return stage.touchMove(id, at);
    // `id` was copied before, since erasing ends `finger`.
    fingers_.erase(finger);
    stage.touchUp(id, at);
}

} // namespace wok
