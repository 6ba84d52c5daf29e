#include "ui/LaunchScreen.h"

#include "platform/Runtime.h"

namespace wok {

namespace {

constexpr double kTitleArtWidth = 1050;
constexpr double kTitleShareOfScreen = 0.75;

} // namespace

LaunchScreen::LaunchScreen(ClipSource source) : Clip(std::move(source)) {
    on(event::addedToStage, *this, [this] {
        for (const auto type : {event::resize, event::orientationChange})
            stage().on(type, whileOnStage_, [this] { fit(); });
        fit();
    });
    on(event::removedFromStage, *this, [this] { whileOnStage_.cancelPending(); });
}

void LaunchScreen::fit() {
    const Rect screen = stage().area();
    setPosition({});

    Node& bg = child("bg");
    bg.setPosition({});
    bg.scaleX = screen.width / bg.bounds().width;
    bg.scaleY = screen.height / bg.bounds().height;

    Node& title = child("title");
    title.setScale(screen.width * kTitleShareOfScreen / kTitleArtWidth);
    title.setPosition(screen.center());

    trace("stage width" + std::to_string(stage().width()) + ",height=" + std::to_string(stage().height()));
}

} // namespace wok
