#include "steps/kit/HeatAction.h"

#include "steps/kit/KitStep.h"

namespace wok {

HeatAction::HeatAction(KitStep& kitStep, Heat data)
    : SubStep(kitStep), data_(std::move(data)), fade_(step, data_.fadeIn, data_.fadeOut, data_.turn) {}

void HeatAction::onTick(const TickInfo& tick) {
    times_ += static_cast<int>(tick.dt);
    fade_.show(1.0 * times_ / data_.fadeMs);
    if (times_ >= data_.ms) step.nextStep();
}

} // namespace wok
