#include "steps/kit/HeatAction.h"

#include "steps/kit/KitStep.h"

namespace wok {

HeatAction::HeatAction(KitStep& kitStep, Heat data) : SubStep(kitStep), data_(std::move(data)) {
    step.setAlpha(data_.fadeIn, 0);
}

void HeatAction::onTick(const TickInfo& tick) {
    times_ += static_cast<int>(tick.dt);
    const double share = 1.0 * times_ / data_.fadeMs;
    step.setAlpha(data_.fadeIn, share);
    step.setAlpha(data_.fadeOut, 1 - share);
    if (times_ >= data_.ms) step.nextStep();
}

} // namespace wok
