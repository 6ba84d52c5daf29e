// Colouring the dough: the child pulls juice bottles out of their list and pours them, freely, until Done is tapped.
#pragma once

#include "steps/kit/SubStep.h"
#include "ui/base/JiaoZiZhiTools.h"

namespace wok {

class ParticleSystem;

class JuicePour : public SubStep {
public:
    /// `onFirstPour` is called once, when a bottle is first tipped over the bowl.
    JuicePour(KitStep& kitStep, Callback onFirstPour);

    void start() override;
    void onTick(const TickInfo& tick) override;

    /// From the first pull until `confirm`.
    bool canConfirm() const { return lastType_ != 0 && !confirmed_; }
    /// Ends the choice and gives the wrapper colour: that of the last bottle pulled, poured or not.
    int confirm();

private:
    void onZhiStart(const ZhiStartData& pull);
    void onMove(Point stagePt);
    void onRelease();
    void setPouring(bool pouring);
    void endPull();
    void putBottleBack();
    Node& slotOf(int juice) const;

    JiaoZiZhiTools& zhiTools_;
    Clip& bottle_;
    Clip& zhi_;
    Callback onFirstPour_;
    /// A bottle that is in hand at Done still follows its finger, and flies home.
    TouchFollower finger_;
    Ref<ParticleSystem> particle_;
    /// The last bottle pulled, 0 before any, and the tick time poured from it.
    int lastType_ = 0;
    int times_ = 0;
    bool pouring_ = false;
    bool confirmed_ = false;
};

} // namespace wok
