// Everything that the tick drives: scenes, dish tasks and cooking steps. Overrides call the base first.
#pragma once

#include "core/Ticker.h"
#include "vo/Constant.h"

namespace wok {

/// Pausing changes only the state; what stops while the app has no focus is the tick itself.
class IActivity {
public:
    virtual ~IActivity() = default;

    virtual void onPause() {
        if (state_ == Constant::STATE_STARTED) state_ = Constant::STATE_PAUSED;
    }
    virtual void onResume() {
        if (state_ == Constant::STATE_PAUSED) state_ = Constant::STATE_STARTED;
    }
    virtual void onStop() { state_ = Constant::STATE_STOPPED; }
    virtual void onStart() { state_ = Constant::STATE_STARTED; }
    virtual void onCreated() {}
    virtual void onTick(const TickInfo&) {}
    Constant::State getState() const { return state_; }
    virtual void onRestart() { onStart(); }

private:
    Constant::State state_ = Constant::STATE_UNSET;
};

} // namespace wok
