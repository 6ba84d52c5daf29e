// The overlay above the scenes: the home and recipe-book buttons in the game, the promotion column on the title.
#pragma once

#include "controller/AutoResize.h"
#include "platform/Runtime.h"
#include "platform/clips/Clip.h"

#include <list>

namespace wok {

class CrossPromo : public Clip, public Service<CrossPromo> {
public:
    CrossPromo();

    /// Switches between game mode and title mode, and shows the overlay.
    void setAsGame(bool isGame = true);
    /// The button comes in after a pause, and leaves at once.
    void showHomeBtn(bool show);
    /// Ignored on squarish screens, where the button covers nothing.
    void showCollectionBtn(bool show);

private:
    void anchor(std::string_view childName, Point corner);

    std::list<AutoResize> anchors_;
    Owner homeEntrance_;
};

} // namespace wok
