// A pooled emitter for pours, steam, shreds and star trails. It runs on the display's frames in real time, takes no
// touches, and leaves its parent once it has been stopped and its last particle has died.
#pragma once

#include "effect/Particle.h"
#include "effect/ParticleView.h"

#include <deque>

namespace wok {

class ParticleSystem : public Node {
public:
    ParticleSystem(ParticleView view, const EmitterSettings& settings);

    /// Where new particles start, in the system's own coordinates; those in flight stay on their way.
    void setEmitter(Point at) { settings_.emitter = at; }
    /// Where a particle emitted now, straight along the emission angle, ends its flight: where a stream lands.
    Point landing() const;
    /// Emits for so many milliseconds, or without end. A later call only takes back a `stop`.
    void start(std::optional<double> durationMs = std::nullopt);
    /// A paused system emits nothing and stays in place, even if it is stopped.
    void pause(bool paused) { paused_ = paused; }
    void stop() { stopped_ = true; }
    /// Whether `start` has been called.
    bool isStarting() const { return started_; }
    /// Whether any particle has come to the end of its flight: whether a stream has reached where it lands.
    bool hasLanded() const { return landed_; }

private:
    void onFrame();
    void topUp();
    Node& takeView();
    void emit();
    void reset(Node& view) const;
    void advanceParticles(double dt);

    ParticleView view_;
    std::function<Ref<Node>()> makeView_;
    EmitterSettings settings_;
    double createInterval_ = 0;
    /// Hidden children that wait for their next flight.
    std::deque<Node*> pool_;
    std::vector<Particle> particles_;
    std::optional<double> durationMs_;
    double runMs_ = 0;
    double countdownMs_ = 0;
    std::int64_t stampMs_ = 0;
    bool started_ = false;
    bool stopped_ = false;
    bool paused_ = false;
    bool landed_ = false;
};

} // namespace wok
