// Free seasoning: the child holds spoons from the rack over the vessel for as long as they like, and ends the step with
// the Done button. Too much of one bottle sets the flag that the customer reacts to.
#pragma once

#include "controller/DragCtrller.h"
#include "effect/ParticleSystem.h"
#include "ui/base/SubTaskBase.h"
#include "ui/base/TiaoWeiJi.h"

namespace wok {

/// Where one dish's seasoning step differs from the others.
struct SeasoningRecipe {
    /// The content keeps the angle to which the step before has stirred it.
    bool keepsAngle = true;
    bool fire = true;
    /// Only the rack slides out at the end.
    bool vesselStays = false;
    double exitSeconds = 0.5;
    bool endsThroughAds = false;
    /// The idle prompt comes back whenever no spoon is out, instead of ending with the first grab.
    bool keepsPrompting = false;
};

class SeasoningStep : public SubTaskBase {
public:
    SeasoningStep(Clip& stepView, StepData& data, const SeasoningRecipe& recipe = {});

    void onStart() override;
    void onTick(const TickInfo& tick) override;
    void onDoneClicked() override;

protected:
    void fadeOut() override;

private:
    bool onTouchBefore(DragCtrller& drag);
    void onMoveAfter();
    void onStopAfter();
    void startPouring();
    void resetTool();
    /// How full the progress bar of the spoon that is out stands; it goes on past 1.
    double ratio() const;

    SeasoningRecipe recipe_;
    Node& guo_;
    Node& productView_;
    TiaoWeiJi& tiaoWeiJi_;
    Clip& shao_;
    std::optional<DragCtrller> dragCtrller_;
    /// The emitter of the spoon that is in hand or on its way back; null while all spoons rest.
    Ref<ParticleSystem> particle_;
    /// That spoon's bottle.
    int tiaoWeiType_ = 1;
    /// Milliseconds of tick time poured from each bottle, over all holds.
    std::array<double, TiaoWeiJi::kBottles> times_{};
    bool isPouring_ = false;
    bool isRequested_ = false;
    bool isDone_ = false;
};

} // namespace wok
