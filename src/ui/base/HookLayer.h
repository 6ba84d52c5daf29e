// The backdrop of something modal: it covers the whole screen, dims it and takes the touches that fall on it. Its
// parent works in design coordinates.
#pragma once

#include "controller/ScreenSolution.h"

namespace wok {

class HookLayer : public Node {
public:
    static constexpr double kOpacity = 0.7;

    explicit HookLayer(Fill fill = {.alpha = kOpacity}) : fill_(fill) {
        on(event::addedToStage, *this, [this] {
            cover();
            ScreenSolution::getInstance().addListener(&HookLayer::cover, *this);
        });
    }

private:
    void cover() {
        const auto& screen = ScreenSolution::getInstance();
        const Rect area{-screen.xOffset, -screen.yOffset, screen.curW, screen.curH};
        art = art::rectangle(Matrix::scaling(1 / screen.scale).apply(area).grown(1), fill_);
    }

    Fill fill_;
};

} // namespace wok
