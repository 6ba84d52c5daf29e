// Spring rolls: six wrappers in turn get a spoonful of filling and are tapped, fold by fold, into rolls.
#pragma once

#include "controller/DragCtrller.h"
#include "steps/kit/TapAction.h"
#include "ui/base/SubTaskBase.h"

namespace wok {

class ChunJuanStep5 : public SubTaskBase {
public:
    ChunJuanStep5(Clip& stepView, StepData& data);
    void onStart() override;

private:
    void startIntro();
    void startSubGame();
    void offerFilling();
    bool onTouchBefore(DragCtrller& ctrl);
    void onMoveAfter();
    void awaitTap();
    void fold();
    void onRolled();
    void fadeOut() override;

    Node& mianBan_;
    Node& tools_;
    /// Frame 1 is the empty wrapper and frame 2 the filled one; each later frame takes one tap.
    Clip& chunJuan_;
    Node& shao_;
    std::optional<DragCtrller> dragCtrller_;
    TapAction tap_;
    /// The number of the roll under way.
    int count_ = 1;
};

} // namespace wok
