// Spring rolls: the six raw rolls go from their plate into hot oil, and come back onto it golden.
#pragma once

#include "steps/kit/KitStep.h"

namespace wok {

class ChunJuanStep6 : public KitStep {
public:
    ChunJuanStep6(Clip& stepView, StepData& data);

private:
    void slideRollsIntoWok(Node& held, Callback landed);
    void liftRollsOntoPlate();
    void presentPlate(Callback arrived);

    Node& plate_;
};

} // namespace wok
