#include "steps/kit/DropAction.h"

#include "steps/kit/KitStep.h"

namespace wok {

namespace {

/// The art places a layer where its slide ends, in a vessel whose content has not been turned yet.
void undoStirring(Node& layer) {
    const double turned = layer.parent()->rotation;
    const Point at = layer.position();
    layer.setPosition(Point::polar(at.length(), at.angle() - toRadians(turned)));
    layer.rotation -= turned;
}

} // namespace

DropAction::DropAction(KitStep& kitStep, Drop data)
    : ToolAction(kitStep, data.proxy, data.voice, data.standsAs), data_(std::move(data)) {
    if (!data_.shows.empty()) step.layer(data_.shows).visible = false;
}

void DropAction::onGrab(Point stagePt) { data_.take ? data_.take(stagePt) : ToolAction::onGrab(stagePt); }

void DropAction::onStopAfter() {
    dragCtrller.reset();
    if (data_.land) return data_.land(proxy, [this] { onPureCongComplete(); });
    move(*this, proxy, {.x = data_.to.x, .y = data_.to.y}, step.frame.drops.flight, [this] { pureContent(); });
}

void DropAction::pureContent() {
    Node& content = proxy.child("content");
    move(*this, content, data_.slide, step.frame.drops.slide, [this, &content] {
        content.visible = false;
        if (!data_.shows.empty()) undoStirring(step.layer(data_.shows));
        leave(*this, proxy, step.frame.drops.plateLeaves);
        onPureCongComplete();
    });
}

void DropAction::onPureCongComplete() {
    if (!data_.shows.empty()) step.layer(data_.shows).visible = true;
    if (data_.onLanded) data_.onLanded();
    step.nextStep(data_.then);
}

} // namespace wok
