// Deveins six prawns: each comes from its slot in the tray onto the board, is opened by one tap and cleaned by another.
#pragma once

#include "steps/kit/TapAction.h"
#include "ui/base/SubTaskBase.h"

namespace wok {

class YMDXStep1 : public SubTaskBase {
public:
    YMDXStep1(Clip& stepView, StepData& data);

    void onStart() override;

private:
    void startIntro();
    void onXiaClick();
    void onXianRemoved();
    void onXiaComplete();
    void fadeOut() override;

    Clip& slot(int number) const;
    /// Of the current prawn's slot, in the view.
    Point slotPosition() const;

    Node& ban_;
    Node& tools_;
    Clip& xia_;
    TapAction tap_;
    /// The prawn being worked on, from 1.
    int count_ = 1;
};

} // namespace wok
