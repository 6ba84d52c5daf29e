// The picture shown while the game starts. It works in screen pixels and keeps itself fitted to the stage.
#pragma once

#include "platform/clips/Clip.h"

namespace wok {

class LaunchScreen : public Clip {
public:
    explicit LaunchScreen(ClipSource source);

private:
    void fit();

    Owner whileOnStage_;
};

} // namespace wok
