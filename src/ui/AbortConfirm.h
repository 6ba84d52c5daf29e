// The give-up dialog: it asks by voice and by the customer's sad face whether the customer is really to be sent away.
#pragma once

#include "platform/Runtime.h"
#include "platform/clips/Clip.h"

namespace wok {

class AbortConfirm : public Clip, public Service<AbortConfirm> {
public:
    using Answer = std::function<void(bool yes)>;

    AbortConfirm();

    /// `onAnswer` is called once, when the dialog has slid away.
    void show(Answer onAnswer);
    /// Goes at once, without an answer.
    void dismiss();

private:
    void answer(Node& button, bool yes);

    Node& content_;
    /// One frame for each customer.
    Clip& guest_;
    Answer callback_;
    Owner motion_;
};

} // namespace wok
