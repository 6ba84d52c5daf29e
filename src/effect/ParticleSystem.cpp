#include "effect/ParticleSystem.h"

#include "platform/Runtime.h"
#include "platform/clips/ClipLibrary.h"

namespace wok {

namespace {

/// The share of the pool that starts at once when the settings ask for all of it.
constexpr double kLargestStartShare = 0.6;
/// The size of drop that the glint is drawn for.
constexpr double kGlintRadius = 30;
/// Across and along its way.
constexpr Point kStreakScale{0.7, 1.15};

double roll() { return runtime().effectsRandom().next(); }

double vary(double value, double spread) { return value + (0.5 - roll()) * spread; }

/// The circles of one system share their artworks, and so their textures.
std::function<Ref<Node>()> makerOf(const ParticleView& view) {
    if (const auto* symbol = std::get_if<std::string>(&view.shape)) return [symbol] { return makeClip(*symbol); };

    const auto& circle = std::get<TiaoWeiLiao>(view.shape);
    const Art disc = art::circle(circle.radius, {circle.color, circle.alpha});
    if (!view.flows) return [disc] { return std::make_shared<Node>(disc); };

    const Art glint = runtime().clips().picture("effects/glint");
    return [disc, glint, radius = circle.radius] {
        auto drop = std::make_shared<Node>();
        Node& streak = drop->add(disc);
        streak.scaleX = kStreakScale.x;
        streak.scaleY = kStreakScale.y;
        streak.add(glint).setScale(radius / kGlintRadius);
        return drop;
    };
}

} // namespace

ParticleSystem::ParticleSystem(ParticleView view, const EmitterSettings& settings)
    : view_(std::move(view)), makeView_(makerOf(view_)), settings_(settings) {
    touchable = false;
    if (settings_.startParticles >= settings_.maxParticles) {
        settings_.startParticles = static_cast<int>(kLargestStartShare * settings_.maxParticles);
    }
    createInterval_ = (settings_.lifespan + settings_.fadeOut) / (settings_.maxParticles - settings_.startParticles);
}

void ParticleSystem::start(std::optional<double> durationMs) {
    stopped_ = false;
    if (std::exchange(started_, true)) return;
    durationMs_ = durationMs;
    stampMs_ = nowMs();
    topUp();
    stage().on(event::enterFrame, *this, [this] { onFrame(); });
}

void ParticleSystem::onFrame() {
    const auto dt = static_cast<double>(nowMs() - stampMs_);
    stampMs_ = nowMs();
    runMs_ += dt;
    countdownMs_ -= dt;
    if (durationMs_ && runMs_ > *durationMs_) stop();

    if (!stopped_ && !paused_) {
        if (std::ssize(particles_) < settings_.startParticles) {
            topUp();
        } else if (countdownMs_ <= 0 && (!durationMs_ || runMs_ < *durationMs_) &&
                   std::ssize(particles_) < settings_.maxParticles) {
            emit();
            countdownMs_ = vary(createInterval_, settings_.createVars);
        }
    }
    advanceParticles(dt);

    if (stopped_ && !paused_ && particles_.empty()) {
        stage().off(event::enterFrame, *this);
        pool_.clear();
        removeChildren();
        removeFromParent();
    }
}

void ParticleSystem::topUp() {
    while (std::ssize(particles_) < settings_.startParticles) emit();
}

Point ParticleSystem::landing() const {
    const double seconds = settings_.lifespan / 1000;
    const Point launch = Point::polar(settings_.speed, toRadians(settings_.emitAngle));
    Point end = settings_.emitter + launch * seconds + settings_.gravity * (seconds * seconds / 2);
    if (settings_.maxY) end.y = std::min(end.y, *settings_.maxY);
    return end;
}

/// Views are made as they are needed, since a short burst uses few, and reused once all have been made.
Node& ParticleSystem::takeView() {
    if (numChildren() < settings_.maxParticles) {
        addChild(makeView_());
        return *children().back();
    }
    Node& view = *pool_.front();
    pool_.pop_front();
    return view;
}

void ParticleSystem::emit() {
    Node& view = takeView();
    reset(view);
    view.x = vary(settings_.emitter.x, settings_.emitterVariance.x);
    view.y = vary(settings_.emitter.y, settings_.emitterVariance.y);
    view.visible = true;

    const double startScale = vary(settings_.startScale, settings_.startScaleVars);
    const Particle::Launch launch{
        .radians = toRadians(vary(settings_.emitAngle, settings_.emitAngleVariance)),
        .lifespan = std::trunc(vary(settings_.lifespan, settings_.lifespanVariance)),
        .startScale = startScale,
        .endScale = settings_.endScale ? vary(*settings_.endScale, settings_.endScaleVars) : startScale,
        .flows = view_.flows,
    };
    particles_.emplace_back(view, settings_, launch);
}

void ParticleSystem::reset(Node& view) const {
    // A node's blur is a radius. Whole units keep the softened textures few enough to share.
    view.blur = std::floor((view_.blur + view_.blurRange * roll()) / 2);

    auto* clip = view.asClip();
    if (!clip) return;
    if (settings_.randomFrame) {
        clip->gotoAndStop(static_cast<int>(std::lround(clip->totalFrames() * roll())));
    } else {
        clip->gotoAndStop(view_.anyFrame ? runtime().effectsRandom().between(1, clip->totalFrames()) : 1);
    }
}

void ParticleSystem::advanceParticles(double dt) {
    for (Particle& particle : particles_) {
        particle.tick(dt);
        landed_ = landed_ || particle.hasLanded();
        if (!particle.isOver()) continue;
        particle.view().visible = false;
        pool_.push_back(&particle.view());
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.isOver(); });
}

} // namespace wok
