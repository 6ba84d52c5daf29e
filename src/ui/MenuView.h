// The order menu. It shows the ordered dish and answers with one of the events "Go", "Close" and "Exit".
#pragma once

#include "platform/clips/Clip.h"

namespace wok {

class MenuView : public Clip {
public:
    MenuView();

    void show();
    /// Plays the closing animation.
    void hide();
    /// Goes at once.
    void dismiss();
    /// The menu goes deaf with each answer, so that no answer is given twice.
    void enableClick(bool enabled) { touchChildren = enabled; }

private:
    void answerWith(std::string_view answer, std::string_view button);
};

} // namespace wok
