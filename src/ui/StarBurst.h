// A burst of stars (TPL_STAR_EFFECT1, TPL_STAR_EFFECT2, Eff_Stars): it takes no touches, plays once and removes itself.
#pragma once

#include "platform/clips/Clip.h"

namespace wok {

class StarBurst : public Clip {
public:
    StarBurst(const std::string& symbolName, Point at) : Clip(symbolName) {
        setPosition(at);
        touchable = false;
        onFrame(totalFrames(), [this] {
            stop();
            removeFromParent();
        });
    }
};

} // namespace wok
