// A clip that rests until it is tapped, and then plays through once.
#pragma once

#include "MouseTouch.h"
#include "platform/clips/Clip.h"

namespace wok {

class ClickToPlay : public Clip {
public:
    explicit ClickToPlay(ClipSource source) : Clip(std::move(source)) {
        stop();
        onFrame(totalFrames(), [this] { stop(); });
        MouseTouch::addEventListener(*this, event::click, *this, [this] { gotoAndPlay(1); });
    }
};

} // namespace wok
