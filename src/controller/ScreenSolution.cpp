#include "controller/ScreenSolution.h"

namespace wok {

namespace {

constexpr double kPadRatio = 0.7;
/// The drag lift grows by kLiftPerStep with every kDpiStep beyond the first.
constexpr double kDpiStep = 72;
constexpr double kLiftPerStep = 30;

} // namespace

void ScreenSolution::init(double designWidth, double designHeight) {
    sw = designWidth;
    sh = designHeight;
}

void ScreenSolution::update(double width, double height) {
    curW = width;
    curH = height;
    scaleX = width / sw;
    scaleY = height / sh;
    maxScale = std::max(scaleX, scaleY);
    scale = minScale = std::min(scaleX, scaleY);
    xOffset = (width - sw * scale) / 2;
    yOffset = yPlaceHolder + (height - yPlaceHolder - sh * scale) / 2;
    isPad = height / width > kPadRatio;
    stage().artScale = scale;
    listener_.broadcast(kMessage);
    dragOffsetY = -std::max(runtime().device().dpi / kDpiStep - 1, 0.0) * kLiftPerStep;
}

void ScreenSolution::fit(Node& layer) const {
    layer.setScale(scale);
    layer.setPosition({xOffset, yOffset});
}

} // namespace wok
