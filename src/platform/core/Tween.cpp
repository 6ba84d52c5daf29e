#include "platform/core/Tween.h"

#include "platform/Runtime.h"
#include "platform/display/Node.h"

namespace wok {

namespace {

/// Sums of sixtieths fall a hair short of round durations.
constexpr double kSlack = 1e-6;

} // namespace

void tween(const Owner& owner, Node& node, double seconds, const TweenTo& to, Callback done) {
    std::vector<Tweens::Track> tracks;
    const auto track = [&](double& value, const std::optional<double>& goal) {
        if (goal) tracks.push_back({.value = &value, .to = *goal, .isAngle = &value == &node.rotation});
    };
    track(node.x, to.x);
    track(node.y, to.y);
    track(node.scaleX, to.scaleX ? to.scaleX : to.scale);
    track(node.scaleY, to.scaleY ? to.scaleY : to.scale);
    track(node.rotation, to.rotation);
    track(node.alpha, to.alpha);
    runtime().tweens().add({.owner = owner.lease(),
                            .target = node.tweens().lease(),
                            .delay = to.delay,
                            .seconds = seconds,
                            .ease = to.ease,
                            .tracks = std::move(tracks),
                            .done = std::move(done)});
}

void sequence(const Owner& owner, Node& node, std::vector<TweenLeg> legs, Callback done) {
    const TweenLeg first = legs.at(0);
    legs.erase(legs.begin());
    if (!legs.empty()) done = [&owner, &node, legs, done] { sequence(owner, node, legs, done); };
    tween(owner, node, first.seconds, first.to, std::move(done));
}

void tweenValue(const Owner& owner, double seconds, const ValueTween& range, std::function<void(double)> apply,
                Callback done) {
    runtime().tweens().add(
        {.owner = owner.lease(),
         .target = owner.lease(),
         .delay = range.delay,
         .seconds = seconds,
         .ease = range.ease,
         .onProgress = [range, apply = std::move(apply)](double t) { apply(std::lerp(range.from, range.to, t)); },
         .done = std::move(done)});
}

void delay(const Owner& owner, double seconds, Callback call) {
    runtime().tweens().add(
        {.owner = owner.lease(), .target = owner.lease(), .delay = seconds, .done = std::move(call)});
}

void killTweensOf(Node& node) { node.tweens().cancelPending(); }

void Tweens::start(Tween& tween) {
    for (Track& track : tween.tracks) {
        track.from = track.isAngle ? wrapDegrees(*track.value) : *track.value;
        for (Tween& other : running_) {
            if (other.started) std::erase_if(other.tracks, [&](const Track& t) { return t.value == track.value; });
        }
    }
    tween.started = true;
}

void Tweens::advance(double seconds) {
    // Tweens that callbacks add go to the end of the list and wait for the next frame.
    auto it = running_.begin();
    for (auto left = running_.size(); left > 0; --left, ++it) {
        Tween& tween = *it;
        if (!tween.owner.alive() || !tween.target.alive()) continue;
        tween.elapsed += seconds;
        const double time = tween.elapsed - tween.delay + kSlack;
        if (time < 0) continue;
        if (!tween.started) start(tween);

        const bool finished = time >= tween.seconds;
        const double progress = finished ? 1 : tween.ease(time / tween.seconds);
        for (const Track& track : tween.tracks) *track.value = std::lerp(track.from, track.to, progress);
        if (tween.onProgress) tween.onProgress(progress);
        if (!finished) continue;
        tween.target = {};
        if (tween.done && tween.owner.alive()) tween.done();
    }
    running_.remove_if([](const Tween& tween) { return !tween.owner.alive() || !tween.target.alive(); });
}

} // namespace wok
