// Pouring: the tool is held over the vessel until enough tick time has passed, over as many holds as it takes.
#pragma once

#include "steps/kit/CrossFade.h"
#include "steps/kit/Pour.h"
#include "steps/kit/ToolAction.h"

namespace wok {

class PourAction : public ToolAction {
public:
    static constexpr int kPourMs = 3000;

    PourAction(KitStep& kitStep, Pour data);
    void onTick(const TickInfo& tick) override;

private:
    void onGrab(Point stagePt) override;
    void onMoveAfter() override;
    void onStopAfter() override;
    void resetTool();
    void onPureComplete();
    void setPouring(bool pouring);
    void followStream(double dt);
    void showProgress(double share);

    Pour data_;
    CrossFade fade_;
    /// A layer that grows by scale: its place and scale once whole, and the part of it where a stream may land.
    Point home_;
    Point fullScale_;
    Rect body_;
    /// Where it grows from, in its parent's coordinates: under the stream, which it follows.
    std::optional<Point> from_;
    /// The time poured when the stream first came down, from which on such a layer grows.
    std::optional<int> landedAt_;
    Ref<ParticleSystem> particle_;
    int times_ = 0;
    bool pouring_ = false;
};

} // namespace wok
