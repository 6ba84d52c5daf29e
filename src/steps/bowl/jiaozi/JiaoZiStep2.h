// Mixes the dumplings' dough of flour and a juice, whose colour the wrappers keep for the rest of the dish.
#pragma once

#include "steps/kit/KitStep.h"

namespace wok {

class JuicePour;

class JiaoZiStep2 : public KitStep {
public:
    JiaoZiStep2(Clip& stepView, StepData& data);
    void onDoneClicked() override;

private:
    JuicePour* juice_;
};

} // namespace wok
