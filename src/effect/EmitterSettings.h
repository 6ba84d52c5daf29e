// How a particle system emits, and how its particles move and age.
#pragma once

#include "platform/core/Geometry.h"

#include <optional>

namespace wok {

/// A "variance" or "vars" is the full width of a uniform range about its value. Times are real milliseconds.
struct EmitterSettings {
    Point emitter{0, 0};
    Point emitterVariance{10, 2};
    /// Degrees; 0 points right and 90 down.
    double emitAngle = -90;
    double emitAngleVariance = 30;
    /// Units per second.
    double speed = 100;
    /// Units per second squared.
    Point gravity{0, 40};
    double lifespan = 5000;
    double lifespanVariance = 700;
    double startAlpha = 0.8;
    double endAlpha = 1;
    double startScale = 1;
    double startScaleVars = 0;
    /// None keeps each particle at its own start scale.
    std::optional<double> endScale = 1;
    double endScaleVars = 0;
    /// After its life a particle lies still and fades for this long.
    double fadeOut = 0;
    /// A particle that leaves through one of these bounds is gone at once.
    std::optional<double> minX;
    std::optional<double> maxX;
    std::optional<double> minY;
    std::optional<double> maxY;
    /// Each particle shows a random frame of its clip.
    bool randomFrame = false;
    int maxParticles = 50;
    /// Made at the start and kept topped up; the rest come at the interval that just fills the pool.
    int startParticles = 10;
    /// The spread of that interval.
    double createVars = 50;
};

} // namespace wok
