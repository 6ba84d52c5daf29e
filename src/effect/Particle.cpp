#include "effect/Particle.h"

namespace wok {

Particle::Particle(Node& view, const EmitterSettings& settings, const Launch& launch)
    : view_(&view), settings_(&settings), velocity_(Point::polar(settings.speed, launch.radians)),
      lifespan_(std::max(1.0, launch.lifespan)), scaleRate_((launch.endScale - launch.startScale) / lifespan_),
      alphaRate_((settings.endAlpha - settings.startAlpha) / lifespan_), fadeLeft_(settings.fadeOut) {
    view.setScale(launch.startScale);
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
    view_->setScale(view_->scaleX + scaleRate_ * dt);
    view_->alpha += alphaRate_ * dt;
    view_->setPosition(view_->position() + velocity_ * seconds);
    velocity_ = velocity_ + settings_->gravity * seconds;
}

bool Particle::hasLeftBounds() const {
    const auto leaves = [](double at, double speed, std::optional<double> low, std::optional<double> high) {
        return (low && at < *low && speed < 0) || (high && at > *high && speed > 0);
    };
    return leaves(view_->x, velocity_.x, settings_->minX, settings_->maxX) ||
           leaves(view_->y, velocity_.y, settings_->minY, settings_->maxY);
}

} // namespace wok
