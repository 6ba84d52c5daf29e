// A wait without input, in which layers of the content cross-fade as tick time passes.
#pragma once

#include "steps/kit/CrossFade.h"

namespace wok {

struct Heat {
    int ms = 3000;
    /// The cross-fade may be over before the wait is.
    int fadeMs = 3000;
    Layers fadeIn;
    Layers fadeOut;
    Turn turn = Turn::Fade;
};

class HeatAction : public SubStep {
public:
    HeatAction(KitStep& kitStep, Heat data);
    void start() override {}
    void onTick(const TickInfo& tick) override;

private:
    Heat data_;
    CrossFade fade_;
    int times_ = 0;
};

} // namespace wok
