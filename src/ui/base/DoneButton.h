// The dish task's Done button: it bounces in when a step asks for it, shakes while it waits, and slides out again.
#pragma once

#include "platform/core/Ease.h"
#include "platform/display/Node.h"

namespace wok {

class DoneButton : public Owner {
public:
    /// `onClick` comes only between `show` and `hide`.
    DoneButton(Node& button, Callback onClick);

    /// Hugs the screen's right edge, now and after every resize.
    void place();
    void show();
    void hide();

private:
    void bounce(Ease easing);

    Node& button_;
    Node& content_;
    double yOnPad_;
    bool canClickDone_ = false;
};

} // namespace wok
