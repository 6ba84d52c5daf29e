// Fish-fragrant pork in the wok: the pork is fried and set aside, the sauce is made, and the pork goes back in with the
// vegetables.
#pragma once

#include "steps/wok/AromaticsStep.h"

namespace wok {

class YXRSStep4 : public AromaticsStep {
public:
    YXRSStep4(Clip& stepView, StepData& data);

private:
    void fryPork();
    void makeSauce();
    void bringTogether();

    void fetchBowl(Callback arrived);
    void takeRou(Callback gone);

    /// Takes the fried pork out, and later brings it back.
    Node& bowl_;
};

} // namespace wok
