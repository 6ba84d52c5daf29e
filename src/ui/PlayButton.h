// The title scene's Play button: its first tap sends a bubbling "PlayClicked".
#pragma once

#include "MouseTouch.h"
#include "platform/clips/Clip.h"

namespace wok {

class PlayButton : public Clip {
public:
    static constexpr std::string_view kPlayClicked = "PlayClicked";

    explicit PlayButton(ClipSource source) : Clip(std::move(source)) {
        MouseTouch::addEventListener(*this, event::click, *this, [this] {
            MouseTouch::removeEventListener(*this, event::click, *this);
            dispatch(kPlayClicked, true);
        });
    }
};

} // namespace wok
