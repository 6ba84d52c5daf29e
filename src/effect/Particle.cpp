#include "effect/Particle.h"

namespace wok {

namespace {

/// The share of its size at which a flowing drop leaves the spout, and at which it lands.
constexpr double kSpoutShare = 0.4;
constexpr double kSplashShare = 0.75;
/// It is drawn near the stream's middle until late in its fall; the higher this power, the later it splashes out.
constexpr double kSplashPower = 5;

} // namespace

Particle::Particle(Node& view, const EmitterSettings& settings, const Launch& launch)
    : view_(&view), settings_(&settings), spoutX_(view.x), at_(view.position()),
      velocity_(Point::polar(settings.speed, launch.radians)), lifespan_(std::max(1.0, launch.lifespan)),
      scale_(launch.startScale), scaleRate_((launch.endScale - launch.startScale) / lifespan_),
      alphaRate_((settings.endAlpha - settings.startAlpha) / lifespan_), fadeLeft_(settings.fadeOut),
      flows_(launch.flows) {
    show();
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
    view_->alpha += alphaRate_ * dt;
    at_ = at_ + velocity_ * seconds;
    velocity_ = velocity_ + settings_->gravity * seconds;
    show();
}

void Particle::show() {
    view_->setPosition(at_);
    view_->setScale(scale_);
    if (!flows_) return;
    const double fallen = std::min(1.0, lived_ / lifespan_);
    const double splash = std::pow(fallen, kSplashPower);
    view_->x = std::lerp(spoutX_, at_.x, splash);
    view_->setScale(scale_ * std::lerp(kSpoutShare, kSplashShare, fallen));
    view_->rotation = toDegrees(Point{velocity_.x * splash * kSplashPower, velocity_.y}.angle()) - 90;
}

bool Particle::hasLeftBounds() const {
    const auto leaves = [](double at, double speed, std::optional<double> low, std::optional<double> high) {
        return (low && at < *low && speed < 0) || (high && at > *high && speed > 0);
    };
    return leaves(at_.x, velocity_.x, settings_->minX, settings_->maxX) ||
           leaves(at_.y, velocity_.y, settings_->minY, settings_->maxY);
}

} // namespace wok
