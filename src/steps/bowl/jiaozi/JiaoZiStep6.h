// Wraps six dumplings: a wrapper drops onto the board, the child brings a spoonful of filling, and it is folded shut.
// Each finished one joins a row at the board's side.
#pragma once

#include "controller/DragCtrller.h"
#include "ui/base/SubTaskBase.h"

namespace wok {

class JiaoZiStep6 : public SubTaskBase {
public:
    JiaoZiStep6(Clip& stepView, StepData& data);
    void onStart() override;

private:
    void fadeOut() override;
    void dropWrapper();
    bool onTouchBefore(DragCtrller& ctrl);
    void onMoveAfter();
    void onStopAfter();
    void leaveFilling();
    void fold();
    void onFolded();
    void lineUp();

    Node& mianBan_;
    Node& tools_;
    Clip& pi_;
    Node& xian_;
    Node& dragXian_;
    Clip& ani_;
    Clip& jiaoZi_;
    /// The places of the finished dumplings on the board, each shown once its dumpling is made.
    Node& row_;
    /// There while a wrapper waits for its filling.
    std::optional<DragCtrller> dragCtrller_;
    /// The dumpling under way, from 1.
    int count_ = 0;
};

} // namespace wok
