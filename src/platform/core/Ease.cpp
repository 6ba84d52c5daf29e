/*
 * Turns progress into the share of the way travelled, with one formula per curve. Both ends are
 * pinned first, so a curve starts at 0 and lands on exactly 1, even where Back and Elastic curves
 * swing outside that range in between.
 */
#include "platform/core/Ease.h"

#include <cmath>
#include <numbers>

namespace wok {

namespace {

/// A fall followed by three ever smaller hops, each a parabola of the same steepness.
double bounce(double t) {
    // The fall is 1 wide and the hops 1, 0.5 and 0.25, together 2.75.
    const double time = t * 2.75;
    const auto hop = [time](double middle, double halfWidth) {
        return 1 - (halfWidth * halfWidth - (time - middle) * (time - middle));
    };
    if (time < 1) return hop(0, 1);
    if (time < 2) return hop(1.5, 0.5);
    return time < 2.5 ? hop(2.25, 0.25) : hop(2.625, 0.125);
}

} // namespace

double Ease::operator()(double t) const {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr double kElasticPeriod = 0.3;
    const double left = t - 1;
    switch (curve) {
    case Curve::QuadOut: return 1 - left * left;
    case Curve::QuadIn: return t * t;
    case Curve::Linear: return t;
    case Curve::InOut: return (1 - std::cos(t * std::numbers::pi)) / 2;
    case Curve::BackOut: return 1 + left * left * ((overshoot + 1) * left + overshoot);
    case Curve::BackIn: return t * t * ((overshoot + 1) * t - overshoot);
    case Curve::ElasticOut: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * std::numbers::pi / kElasticPeriod);
    case Curve::BounceOut: return bounce(t);
    // Jumps to 1 only through the check for the end above.
    case Curve::Hold: return 0;
    }
    return t;
}

} // namespace wok
