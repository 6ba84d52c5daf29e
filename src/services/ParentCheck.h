// The gate before the pages for parents. It lets every request through; its sum for grown-ups is put only by `ask`.
#pragma once

#include "platform/Runtime.h"

namespace wok {

class ParentCheck : public Owner, public Service<ParentCheck> {
public:
    /// Hands the gate its screen, a `ParentCheckView`, and hides that.
    void init(Node& view);
    /// Completes inside the call.
    void show(Callback callback = {});
    /// Shows the screen with a sum, and completes once one has been answered rightly. It needs `init`.
    void ask(Callback callback);
    void hide();

private:
    void newQuestion();
    void onChoice(int number);
    void complete();
    void relayout();

    Ref<Node> view_;
    int answer_ = 0;
    std::array<int, 5> choices_{};
    Callback callback_;
    /// What follows a choice.
    Owner verdict_;
};

} // namespace wok
