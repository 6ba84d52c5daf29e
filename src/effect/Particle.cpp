#include "effect/Particle.h"

namespace wok {

namespace {

/// A flowing drop starts at this share of its size, and has all of it after this many milliseconds.
constexpr double kSpoutShare = 0.22;
constexpr double kSwellMs = 900;

} // namespace

Particle::Particle(Node& view, const EmitterSettings& settings, const Launch& launch)
    : view_(&view), settings_(&settings), velocity_(Point::polar(settings.speed, launch.radians)),
      lifespan_(std::max(1.0, launch.lifespan)), scale_(launch.startScale),
      scaleRate_((launch.endScale - launch.startScale) / lifespan_),
      alphaRate_((settings.endAlpha - settings.startAlpha) / lifespan_), fadeLeft_(settings.fadeOut),
      flows_(launch.flows) {
    showSize();
    if (flows_) view.rotation = toDegrees(launch.radians) - 90;
    view.alpha = settings.startAlpha;
}

void Particle::tick(double dt) {
    if (over_) return;
    if (lived_ < lifespan_) {
        fly(dt);
        over_ = hasLeftBounds();
    } else if (fadeLeft_ > 0) {
        fadeLeft_ -= dt;
        view_->alpha = fadeLeft_ / settings_->fadeOut;
    } else {
        over_ = true;
    }
}

void Particle::fly(double dt) {
    const double seconds = dt / 1000;
    lived_ += dt;
    scale_ += scaleRate_ * dt;
    showSize();
    view_->alpha += alphaRate_ * dt;
    view_->setPosition(view_->position() + velocity_ * seconds);
    velocity_ = velocity_ + settings_->gravity * seconds;
}

void Particle::showSize() {
    view_->setScale(scale_ * (flows_ ? std::lerp(kSpoutShare, 1.0, std::min(1.0, lived_ / kSwellMs)) : 1));
}

bool Particle::hasLeftBounds() const {
    const auto leaves = [](double at, double speed, std::optional<double> low, std::optional<double> high) {
        return (low && at < *low && speed < 0) || (high && at > *high && speed > 0);
    };
    return leaves(view_->x, velocity_.x, settings_->minX, settings_->maxX) ||
           leaves(view_->y, velocity_.y, settings_->minY, settings_->maxY);
}

} // namespace wok
