// One voice or effect, from its start until it ends or this goes.
#pragma once

#include "platform/audio/Audio.h"

namespace wok {

class FxSound : public Owner {
public:
    /// Starts the asset that the id has in the current language. `onEnd` may destroy this.
    FxSound(const std::string& id, const PlayOptions& options, Callback onEnd);
    void stop();
    void update(double volume) const;

private:
    SoundId channel_;
};

} // namespace wok
