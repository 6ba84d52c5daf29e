// A question with two buttons, drawn above everything from the clip `Alert`. The game goes on beneath it, dimmed, and a
// press anywhere beside it closes it unanswered and reaches the game: whoever cannot read it just plays on.
#pragma once

#include "platform/Runtime.h"

namespace wok {

struct AlertTexts {
    std::string title;
    std::string message;
    /// The first button and the second.
    std::string yes;
    std::string no;
};

class Alert : public Owner, public Service<Alert> {
public:
    /// Takes the place of one that is open. `onAnswer` comes only for a button.
    void show(const AlertTexts& texts, const std::function<void(bool yes)>& onAnswer);

private:
    void close();
    void fit();

    Ref<Node> view_;
};

} // namespace wok
