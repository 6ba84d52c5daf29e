// The rabbit host's clip: it stops and reports when it has set the dish down, and when it is back at its place.
#pragma once

#include "platform/clips/Clip.h"

namespace wok {

class RabbitClip : public Clip {
public:
    static constexpr const char* kShangCaiComplete = "ShangCaiComplete";
    static constexpr const char* kBackComplete = "BackComplete";

    explicit RabbitClip(ClipSource source) : Clip(std::move(source)) {
        reportAt(kDishDownFrame, kShangCaiComplete);
        reportAt(kBackFrame, kBackComplete);
    }

private:
    static constexpr int kDishDownFrame = 478;
    static constexpr int kBackFrame = 510;

    void reportAt(int frame, const char* type) {
        onFrame(frame, [this, type] {
            stop();
            dispatch(type);
        });
    }
};

} // namespace wok
