#include "ui/FollowedEyes.h"

#include "platform/Runtime.h"

namespace wok {

namespace {

/// How far away the pointer must be to draw a pupil all the way out: the width of the design canvas.
constexpr double kFullTurnDistance = 1920;

} // namespace

void EyeVo::update(Point pointer) const {
    const Point towards = pointer - centerPt;
    const double share = std::min(1.0, towards.length() / kFullTurnDistance);
    view->setPosition(centerPt + Point::polar(radius * share, towards.angle()));
}

FollowedEyes::FollowedEyes(ClipSource source) : Clip(std::move(source)) {
    on(event::addedToStage, *this, [this] { startFollowing(); });
    on(event::removedFromStage, *this, [this] { stage().off(event::enterFrame, *this); });
}

void FollowedEyes::startFollowing() {
    off(event::addedToStage, *this);
    for (const char* pupilName : {"leftEye", "rightEye"}) {
        Node& pupil = child(pupilName);
        pupil.steered = true;
        eyes_.push_back({.view = refOf(pupil), .centerPt = pupil.position()});
    }
    stage().on(event::enterFrame, *this, [this] {
        const Point pointer = globalToLocal(stage().pointer());
        for (const EyeVo& eye : eyes_) eye.update(pointer);
    });
}

} // namespace wok
