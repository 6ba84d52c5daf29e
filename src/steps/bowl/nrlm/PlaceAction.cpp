#include "steps/bowl/nrlm/PlaceAction.h"

#include "controller/sound/SoundCtrller.h"
#include "steps/kit/KitStep.h"

namespace wok {

namespace {

constexpr double kTurnSeconds = 0.3;

} // namespace

PlaceAction::PlaceAction(KitStep& kitStep, Topping data)
    : ToolAction(kitStep, data.proxy, data.voice, ""), data_(std::move(data)) {
    for (const std::string& name : data_.places) step.layer(name).visible = false;
}

void PlaceAction::initTool() {
    ToolAction::initTool();
    step.layer(data_.guide).visible = true;
}

Node* PlaceAction::findInZone() const {
    const Point held = proxy.position() - step.productView.position();
    double reach = proxy.bounds(proxy.matrix()).width;
    Node* nearest = nullptr;
    for (const std::string& name : data_.places) {
        Node& place = step.layer(name);
        const double distance = (place.position() - held).length();
        if (place.visible || distance >= reach) continue;
        reach = distance;
        nearest = &place;
    }
    return nearest;
}

void PlaceAction::onMoveAfter() {
    const Node* target = findInZone();
    if (std::exchange(lastTarget_, target) == target || !target) return;
    tween(*this, proxy, kTurnSeconds, {.rotation = target->rotation});
}

void PlaceAction::onStopAfter() {
    proxy.visible = false;
    Node* place = findInZone();
    if (!place) return;
    SoundCtrller::getInstance().showFxNow("FX_RIGHT");
    place->visible = true;
    if (++count_ < data_.places.size()) return;
    dragCtrller.reset();
    leave(*this, step.tray(), {.dx = 1000}, [this] {
        // It comes back without fading in.
        step.tray().alpha = 1;
        step.nextStep(Then::Praise);
    });
}

} // namespace wok
