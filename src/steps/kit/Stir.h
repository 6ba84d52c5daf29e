// Stirring: the tool follows the finger and the content turns with the stroke, while one layer replaces others by
// spreading from where the tool goes.
#pragma once

#include "MouseTouch.h"
#include "steps/kit/CrossFade.h"
#include "steps/kit/Motion.h"
#include "steps/kit/SubStep.h"

namespace wok {

class MusicSymbolGame;

struct Stir {
    std::string fadeIn = "completeView";
    Layers fadeOut;
    Motion entry{slowed(0.5), ease::linear};
    /// How far beside its place the tool appears: the spatula to the left, the chopsticks to the right.
    double entryDistance = 500;
};

class StirAction : public SubStep {
public:
    void start() override;

protected:
    /// `side` is -1 for a tool that comes from the left, 1 from the right.
    StirAction(KitStep& kitStep, Stir data, std::string_view toolName, int side);

    virtual void initJiaoBan();
    virtual void onProductDown(const TouchEvent& e);
    /// A move with the tool in the content; `turned` if the one before was too.
    virtual void onContact(bool turned) = 0;
    void showProgress(double share) { fade_.show(share); }
    /// Stops following fingers and goes on to the next sub-step.
    void onJiaoBanComplete();

    Node& tool;
    TouchFollower finger;

private:
    void onMove(Point stagePt);

    Stir data_;
    CrossFade fade_;
    int side_;
    Point lastJiaoBanPt_;
    bool isHit_ = false;
};

/// Done after enough tick time of moving the spatula `shao` through the content.
class SpatulaStir : public StirAction {
public:
    SpatulaStir(KitStep& kitStep, Stir data) : StirAction(kitStep, std::move(data), "shao", -1) {}
    void onTick(const TickInfo& tick) override;

private:
    void onProductDown(const TouchEvent& e) override;
    void onContact(bool) override { lastJiaoBanStamp_ = nowMs(); }

    std::optional<std::int64_t> lastJiaoBanStamp_;
    int times_ = 0;
};

/// Done when the chopsticks `kuaiZi` have touched every note of the game `musicSymbol`.
class ChopstickStir : public StirAction {
public:
    ChopstickStir(KitStep& kitStep, Stir data);

private:
    void initJiaoBan() override;
    void onContact(bool turned) override;

    MusicSymbolGame& game_;
};

} // namespace wok
