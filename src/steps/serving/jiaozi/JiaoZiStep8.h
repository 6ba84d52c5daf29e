// Serves the dumplings, in the colour of the juice that went into their dough.
#pragma once

#include "steps/serving/ServingStep.h"
#include "vo/GameData.h"

namespace wok {

struct JiaoZiStep8 : ServingStep {
    JiaoZiStep8(Clip& stepView, StepData& data) : ServingStep(stepView, data, kFlyInSeconds * GameData::timeMulti) {
        productView.clip("jiaoZi").gotoAndStop(data.pi);
    }
};

} // namespace wok
