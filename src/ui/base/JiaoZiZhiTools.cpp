#include "ui/base/JiaoZiZhiTools.h"

namespace wok {

namespace {

constexpr double kScrollRange = 436;
constexpr Rect kViewport{0, kScrollRange, 366, 700};
constexpr double kHeightUntilShown = 713;

} // namespace

JiaoZiZhiTools::JiaoZiZhiTools(ClipSource source) : ScrollBase(std::move(source), initConfig()) {
    list().scrollRect->height = kHeightUntilShown;
}

ScrollBase::Config JiaoZiZhiTools::initConfig() { return {.viewport = kViewport, .maxVal = kScrollRange}; }

void JiaoZiZhiTools::setAsDrag() {
    ScrollBase::setAsDrag();
    stopAction();
    dispatch(ZhiStartEvent(kZhiStart, {.type = touch().item->name, .pt = touch().stagePt, .touchId = touch().id}));
}

} // namespace wok
