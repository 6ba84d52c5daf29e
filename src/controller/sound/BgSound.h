// The music: one looping track.
#pragma once

#include "platform/Runtime.h"
#include "platform/audio/Audio.h"

namespace wok {

class BgSound : public Owner {
public:
    /// The track that is already playing plays on.
    void changeSound(const std::string& id, double volume) {
        if (std::exchange(id_, id) == id) return;
        runtime().audio().stop(channel_);
        channel_ = runtime().audio().play(*this, id, {.plays = 0, .volume = volume, .isMusic = true});
    }
    void update(double volume) const { runtime().audio().setVolume(channel_, volume); }

private:
    std::string id_;
    SoundId channel_ = 0;
};

} // namespace wok
