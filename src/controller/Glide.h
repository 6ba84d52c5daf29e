// The physics of a list that a finger moves along one axis: resistance beyond its limits, a spring back, and a glide
// after a fling.
#pragma once

#include "core/Ticker.h"

namespace wok {

enum class Axis { X, Y };

inline double along(Axis axis, Point p) { return axis == Axis::X ? p.x : p.y; }
inline double across(Axis axis, Point p) { return axis == Axis::X ? p.y : p.x; }

class Glide : public Owner {
public:
    /// Moves `value` between the two limits, all three of which must outlive this.
    Glide(double& value, const double& minVal, const double& maxVal)
        : value_(value), minVal_(minVal), maxVal_(maxVal) {}

    /// A finger has come down: the glide stops, but a tween runs on.
    void grab();
    /// The finger has moved the value by this much.
    void pull(double distance);
    /// The finger has lifted: springs back from beyond a limit, else glides on.
    void settle();
    /// Not clamped to the limits.
    void slideTo(double value);
    /// Ends both the glide and the tween.
    void stop();

private:
    void onTick(const TickInfo& tick);
    void stopGliding() { Ticker::getInstance().removeListener(&Glide::onTick, *this); }

    double& value_;
    const double& minVal_;
    const double& maxVal_;
    /// Units per millisecond.
    double speed_ = 0;
    std::int64_t stamp_ = 0;
    Owner tween_;
};

} // namespace wok
