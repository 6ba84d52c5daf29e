// Seasons the dumpling filling in its bowl.
#pragma once

#include "steps/seasoning/SeasoningStep.h"
#include "vo/GameData.h"

namespace wok {

struct JiaoZiStep5 : SeasoningStep {
    JiaoZiStep5(Clip& stepView, StepData& data)
        : SeasoningStep(stepView, data, {.fire = false, .exitSeconds = 0.5 * GameData::timeMulti}) {}
};

} // namespace wok
