#include "controller/MaskController.h"

#include "controller/ScreenSolution.h"

#include <cmath>

namespace wok {

namespace {

constexpr double kHalfSeconds = 1;
/// Each step repaints the whole screen; a change of brightness looks as smooth at 30 steps a second as at 60.
constexpr double kStepsPerSecond = 30;

} // namespace

MaskController::MaskController(Node& cur, Node& next) : curView(refOf(cur)), nextView(refOf(next)) {
    maskContainer->name = "maskContainer";
    cur.parent()->addChild(maskContainer);
}

Rect MaskController::viewRect() const { return ScreenSolution::getInstance().screenRect(*maskContainer); }

MaskDark::MaskDark(Node& cur, Node& next, std::vector<Ref<Node>> alsoDark)
    : MaskController(cur, next), alsoDark_(std::move(alsoDark)) {}

MaskDark::~MaskDark() {
    for (const Ref<Node>& node : alsoDark_) node->tint = kWhite;
}

void MaskDark::start() {
    cover();
    ScreenSolution::getInstance().addListener(&MaskDark::cover, *this);
    darken(0);
    nextView->visible = false;
    tweenValue(
        *this, kHalfSeconds, {}, [this](double level) { darken(level); },
        [this] {
            nextView->visible = true;
            curView->visible = false;
            tweenValue(
                *this, kHalfSeconds, {.from = 1, .to = 0}, [this](double level) { darken(level); },
                [this] {
                    maskContainer->removeFromParent();
                    dispatch("MaskComplete");
                });
        });
}

void MaskDark::darken(double level) {
    constexpr double kSteps = kHalfSeconds * kStepsPerSecond;
    level = std::round(level * kSteps) / kSteps;
    maskContainer->alpha = level;
    // Black over a picture at this level leaves its colours multiplied by the rest.
    const auto channel = static_cast<Rgb>(std::lround(255 * (1 - level)));
    for (const Ref<Node>& node : alsoDark_) node->tint = channel << 16 | channel << 8 | channel;
}

void MaskDark::cover() { maskContainer->art = art::rectangle(viewRect().grown(1), {}); }

} // namespace wok
