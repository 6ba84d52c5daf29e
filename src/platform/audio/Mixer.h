// The machine's loudspeaker.
#pragma once

#include "platform/audio/Audio.h"

namespace wok {

/// Null where there is no audio device.
std::unique_ptr<AudioOutput> openMixer();

} // namespace wok
