#include "controller/MaskController.h"

#include "controller/ScreenSolution.h"

namespace wok {

MaskController::MaskController(Node& cur, Node& next) : curView(refOf(cur)), nextView(refOf(next)) {
    maskContainer->name = "maskContainer";
    cur.parent()->addChild(maskContainer);
}

Rect MaskController::viewRect() const { return ScreenSolution::getInstance().screenRect(*maskContainer); }

void MaskDark::start() {
    constexpr double kHalfSeconds = 1;
    cover();
    ScreenSolution::getInstance().addListener(&MaskDark::cover, *this);
    maskContainer->alpha = 0;
    nextView->visible = false;
    tween(*this, *maskContainer, kHalfSeconds, {.alpha = 1}, [this] {
        nextView->visible = true;
        curView->visible = false;
        tween(*this, *maskContainer, kHalfSeconds, {.alpha = 0}, [this] {
            maskContainer->removeFromParent();
            dispatch("MaskComplete");
        });
    });
}

void MaskDark::cover() { maskContainer->art = art::rectangle(viewRect().grown(1), {}); }

} // namespace wok
