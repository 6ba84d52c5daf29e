// Kung Pao chicken's marinade: the dice are tipped onto a dish, seasoned and mixed.
#pragma once

#include "steps/kit/KitStep.h"

namespace wok {

class GBJDStep2 : public KitStep {
public:
    GBJDStep2(Clip& stepView, StepData& data);

private:
    void dropChicken(Node& plate, Callback landed);
    void rainPieces();
};

} // namespace wok
