// The maker's logo: a press skips to its jingle, and its last frame sends a bubbling "LoadCompleted".
#pragma once

#include "platform/clips/Clip.h"

namespace wok {

class LoadingLogoClip : public Clip {
public:
    explicit LoadingLogoClip(ClipSource source);
};

} // namespace wok
