// The eggs for the fried rice are beaten.
#pragma once

#include "steps/bowl/EggBeatingStep.h"

namespace wok {

struct YZCFStep2 : EggBeatingStep {
    YZCFStep2(Clip& stepView, StepData& data)
        : EggBeatingStep(stepView, data,
                         {.entrySeconds = 0.5,
                          .promptAt = Moment::Start,
                          .afterEachEgg = Then::AtOnce,
                          .chopsticksDelay = 2,
                          .logLabel = "蛋炒饭step2结束"}) {}
};

} // namespace wok
