#include "controller/AutoResize.h"

#include "controller/ScreenSolution.h"

namespace wok {

AutoResize::AutoResize(Node& target)
    : target_(refOf(target)), design_(target.position()), baseScale_{target.scaleX, target.scaleY} {
    if (target.onStage()) begin();
    else target.on(event::addedToStage, *this, [this] { begin(); });
}

void AutoResize::begin() {
    ScreenSolution::getInstance().addListener(&AutoResize::update, *this);
    target_->on(event::removedFromStage, *this, [this] {
        cancelPending();
        target_.reset();
    });
    update();
}

void AutoResize::setXPolicy(Policy type, double edge) {
    xType_ = type;
    edge_.x = edge;
    update();
}

void AutoResize::setYPolicy(Policy type, double edge) {
    yType_ = type;
    edge_.y = edge;
    update();
}

void AutoResize::update() {
    if (!target_ || !target_->onStage()) return;
    const auto& screen = ScreenSolution::getInstance();
    target_->scaleX = baseScale_.x * screen.scale;
    target_->scaleY = baseScale_.y * screen.scale;

    const auto place = [&](Policy type, double position, double edge, double stretch) {
        return type == TYPE_AUTO ? position * stretch : edge * stretch - (edge - position) * screen.scale;
    };
    const Node& parent = *target_->parent();
    const Point p = parent.localToGlobal(design_);
    target_->setPosition(
        parent.globalToLocal({place(xType_, p.x, edge_.x, screen.scaleX), place(yType_, p.y, edge_.y, screen.scaleY)}));
    if (yType_ != TYPE_RELATIVE || edge_.y != screen.sh) target_->y += screen.yPlaceHolder;
}

} // namespace wok
