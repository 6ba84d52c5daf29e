// The last step of every dish: the dish, the chopsticks and a bowl of rice fly in, and the child ends it with Done.
#pragma once

#include "ui/base/SubTaskBase.h"

namespace wok {

class ServingStep : public SubTaskBase {
public:
    static constexpr double kFlyInSeconds = 0.5;

    /// `flyInSeconds` is the flight of each part.
    ServingStep(Clip& stepView, StepData& data, double flyInSeconds = kFlyInSeconds);

    void onStart() override;
    void onDoneClicked() override;

protected:
    void fadeOut() override;

    Node& productView = retrieveView("productView");

private:
    void onReady();

    Node& miFan_ = retrieveView("miFan");
    Node& kuaiZi_ = retrieveView("kuaiZi");
    double flyInSeconds_;
};

} // namespace wok
