/*
 * Plays a dish's steps one at a time. The constructor builds the first step and onStart starts it;
 * from then on each step's event::complete destroys that step and builds and starts the next.
 * After the last one an interstitial is shown, and its callback reports the dish as complete.
 */
#include "ui/base/TaskBase.h"

#include "ads/GDTController.h"

namespace wok {

TaskBase::TaskBase(const std::string& symbolName, std::vector<StepMaker> stepMakers)
    : SceneActivity(symbolName), steps_(std::move(stepMakers)), doneButton_(child("btnDone"), [this] {
          if (curSubTask_) curSubTask_->onDoneClicked();
      }) {
    buildStep();
}

void TaskBase::onStart() {
    SceneActivity::onStart();
    doneButton_.place();
    if (curSubTask_) curSubTask_->onStart();
}

void TaskBase::onTick(const TickInfo& tick) {
    SceneActivity::onTick(tick);
    if (curSubTask_) curSubTask_->onTick(tick);
}

void TaskBase::destroy() {
    doneButton_.cancelPending();
    // Moving the step out first leaves curSubTask_ null, so later ticks and Done taps have no step
    // to reach.
    if (const Ref<SubTaskBase> step = std::move(curSubTask_)) step->destroy();
}

void TaskBase::buildStep() {
    // The frame has to change before the view is looked up, because frame N holds stepN. While
    // step_ counts from 1, steps_ counts from 0: step_ 3 takes frame 3, view step3 and steps_[2].
    gotoAndStop(step_);
    curSubTask_ = steps_.at(step_ - 1)(clip("step" + std::to_string(step_)), savedData_);
    curSubTask_->on(event::complete, *this, [this] { onStepComplete(); });
    curSubTask_->on("RequestShowDoneButton", *this, [this] { doneButton_.show(); });
    curSubTask_->on("RequestHideDoneButton", *this, [this] { doneButton_.hide(); });
}

void TaskBase::onStepComplete() {
    curSubTask_->destroy();
    // We are inside one of its calls.
    runtime().keepUntilFrameEnds(std::move(curSubTask_));
    // In a dish of five steps, the fifth completion makes step_ 6, which ends the dish.
    if (++step_ > std::ssize(steps_)) {
        return GDTController::getInstance().showInterstitial([this] { dispatch(event::complete); });
    }
    buildStep();
    curSubTask_->onStart();
}

} // namespace wok
