// The eggs for the tomato and egg soup are beaten.
#pragma once

#include "steps/bowl/EggBeatingStep.h"

namespace wok {

struct XHSDTStep2 : EggBeatingStep {
    XHSDTStep2(Clip& stepView, StepData& data)
        : EggBeatingStep(stepView, data,
                         {.entrySeconds = slowed(0.5),
                          .promptAt = Moment::Intro,
                          .afterEachEgg = Then::Praise,
                          .chopsticksDelay = 1.5,
                          .logLabel = "番茄蛋汤step2结束"}) {}
};

} // namespace wok
