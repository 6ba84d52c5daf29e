// One flight of a pooled view: it moves, grows and fades the view until it is over.
#pragma once

#include "effect/EmitterSettings.h"
#include "platform/display/Node.h"

namespace wok {

class Particle {
public:
    /// What was drawn by chance for this particle.
    struct Launch {
        double radians;
        double lifespan;
        double startScale;
        double endScale;
        /// See ParticleView::flows.
        bool flows = false;
    };

    /// The view and the settings must outlive it.
    Particle(Node& view, const EmitterSettings& settings, const Launch& launch);

    /// `dt` is in milliseconds.
    void tick(double dt);
    bool isOver() const { return over_; }
    /// Whether its flight has ended, though it may still be fading where it came down.
    bool hasLanded() const { return over_ || lived_ >= lifespan_; }
    Node& view() const { return *view_; }

private:
    void fly(double dt);
    void show();
    bool hasLeftBounds() const;

    Node* view_;
    const EmitterSettings* settings_;
    double spoutX_;
    Point at_;
    Point velocity_;
    double lifespan_;
    double lived_ = 0;
    double scale_;
    /// Both per millisecond.
    double scaleRate_;
    double alphaRate_;
    double fadeLeft_;
    bool flows_;
    bool over_ = false;
};

} // namespace wok
