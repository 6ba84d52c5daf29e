#include "controller/sound/FxSound.h"

#include "platform/Runtime.h"
#include "vo/Constant.h"

namespace wok {

FxSound::FxSound(const std::string& id, const PlayOptions& options, Callback onEnd)
    : channel_(runtime().audio().play(*this, Constant::getSoudId(id), options, std::move(onEnd))) {}

void FxSound::stop() { runtime().audio().stop(channel_); }

void FxSound::update(double volume) const { runtime().audio().setVolume(channel_, volume); }

} // namespace wok
