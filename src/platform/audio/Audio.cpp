#include "platform/audio/Audio.h"

#include "platform/Runtime.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <limits>

namespace wok {

std::optional<double> Audio::lengthMs(const std::string& name) {
    const auto [known, isNew] = lengths_.try_emplace(name);
    OggVorbis_File ogg;
    if (isNew && ov_fopen(fileOf(name).c_str(), &ogg) == 0) {
        known->second = ov_time_total(&ogg, -1) * 1000;
        ov_clear(&ogg);
    }
    return known->second;
}

SoundId Audio::play(const Owner& owner, const std::string& name, const PlayOptions& options, Callback done) {
    const SoundId id = ++lastId_;
    double remainingMs = 0;
    if (const std::optional<double> length = lengthMs(name)) {
        remainingMs = options.plays == 0 ? std::numeric_limits<double>::infinity()
                                         : options.plays * std::max(0.0, *length - options.offsetMs);
        if (output_) output_->play(id, fileOf(name), options);
    } else {
        trace("missing sound " + name);
    }
    playing_[id] = {owner.lease(), std::move(done), remainingMs};
    return id;
}

void Audio::setVolume(SoundId id, double volume) {
    if (output_ && playing_.contains(id)) output_->setVolume(id, volume);
}

void Audio::stop(SoundId id) {
    if (playing_.erase(id) > 0 && output_) output_->stop(id);
}

void Audio::advance(double ms) {
    std::vector<SoundId> over;
    for (auto& [id, sound] : playing_) {
        sound.remainingMs -= ms;
        if (sound.remainingMs <= 0 || !sound.owner.alive()) over.push_back(id);
    }
    for (const SoundId id : over) {
        // An earlier callback may have stopped it or destroyed its owner.
        const auto it = playing_.find(id);
        if (it == playing_.end() || !it->second.owner.alive()) {
            stop(id);
            continue;
        }
        const Callback done = std::move(playing_.extract(it).mapped().done);
        if (output_) output_->ended(id);
        if (done) done();
    }
}

} // namespace wok
