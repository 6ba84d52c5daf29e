// The data of a pour, and the tools that recur from dish to dish.
#pragma once

#include "steps/kit/Motion.h"
#include "steps/kit/SubStep.h"
#include "vo/ParticlePresets.h"

namespace wok {

/// Where the held tool's own position pours: between two sides and above a line, the bounds themselves left out.
struct PourZone {
    static constexpr double kNoRightSide = 14822;

    double left = 0;
    double right = 0;
    double bottom = 0;

    bool contains(Point p) const { return p.x > left && p.x < right && p.y < bottom; }
};

enum class Grow {
    /// For a look that changes where it lies, as oil that spreads over the whole pan.
    Alpha,
    /// For what heaps or spreads where it is poured: it grows out from where the stream lands to its own place.
    Scale,
};

struct Pour {
    std::string proxy;
    /// The part of the tray that hides while the tool is in hand; empty for the whole tray.
    std::string standsAs;
    std::string voice;
    Constant::ParticlePreset particle;
    /// The spout, from the proxy's position.
    Point emitter;
    PourZone zone;
    std::string sound;
    /// False plays it once at each entry into the zone.
    bool soundLoops = true;
    /// Degrees, while inside the zone.
    double tilt = 0;
    Ease tiltEase = ease::quadOut;
    /// The layer that grows with the pour, and those that give way to it.
    std::string layer;
    Grow grow = Grow::Alpha;
    Layers fadeOut;
    /// Told the milliseconds poured, on every tick that pours.
    std::function<void(int)> onProgress;
    Then then = Then::PraiseAndPause;

    /// A changed copy, as in `pours::kettle().with(&Pour::tilt, 0)`.
    template <class T> Pour with(T Pour::*field, std::type_identity_t<T> value) const {
        Pour changed = *this;
        changed.*field = std::move(value);
        return changed;
    }
    Pour within(PourZone where) const { return with(&Pour::zone, where); }
    Pour from(Point spout) const { return with(&Pour::emitter, spout); }
    Pour filling(std::string name, Grow how) const {
        return with(&Pour::layer, std::move(name)).with(&Pour::grow, how);
    }
};

/// How all the pours of one step end.
struct PourStyle {
    /// To the tray, after an early release.
    Motion flightBack{0.3, ease::linear};
    /// Down off the screen beside the vessel, as the empty plates go, away from the buttons in the corners.
    Leave toolLeaves{.dx = 150, .toY = kBelowScreen, .motion = {0.3, ease::linear}};
    /// Without it the tray stays where it is.
    std::optional<Leave> trayLeaves = Leave{.dx = 1000};
    /// Also after a tool for which the whole tray was hidden.
    bool hiddenTrayLeavesToo = false;
};

/// Each has the zone and the layer that it has most often.
namespace pours {
Pour oil();
Pour kettle();
Pour salt();
Pour sugar();
Pour vinegar();
Pour wine();
Pour soySauce();
Pour pepper();
Pour ginger();
Pour garlic();
Pour beanPaste();
Pour egg();
} // namespace pours

} // namespace wok
