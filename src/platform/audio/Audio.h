// Plays the packaged sounds by name. A sound ends by the game's clock, after its own length, so the game runs the same
// with a loudspeaker, without one, and in a test.
#pragma once

#include "platform/core/Owner.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace wok {

class Soundtrack;

using SoundId = int;

struct PlayOptions {
    /// 0 plays for ever.
    int plays = 1;
    /// Where each play begins.
    int offsetMs = 0;
    double volume = 1;
    /// The one long track that is streamed rather than loaded.
    bool isMusic = false;
};

/// Whatever makes sounds audible. A sound that does not loop falls silent by itself.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void play(SoundId id, const std::filesystem::path& file, const PlayOptions& options) = 0;
    virtual void setVolume(SoundId id, double volume) = 0;
    virtual void stop(SoundId id) = 0;
    /// The sound has had its time; what is left of it in the device's buffer is not cut off.
    virtual void ended(SoundId id) = 0;
    /// A video's sound, which is heard whatever the volume of the others.
    virtual void setSoundtrack(std::shared_ptr<Soundtrack> soundtrack) = 0;
};

class Audio {
public:
    /// `output` may be null.
    Audio(std::filesystem::path folder, AudioOutput* output) : folder_(std::move(folder)), output_(output) {}

    /// Plays `<folder>/<name>.ogg` until it ends, is stopped or loses its owner; `done` comes only if it ends. A
    /// missing sound leaves a line in the trace and ends on the next frame.
    SoundId play(const Owner& owner, const std::string& name, const PlayOptions& options = {}, Callback done = {});
    void setVolume(SoundId id, double volume);
    void stop(SoundId id);
    /// Nothing if the sound is missing or unreadable.
    std::optional<double> lengthMs(const std::string& name);

    void advance(double ms);

private:
    struct Playing {
        Lease owner;
        Callback done;
        double remainingMs;
    };
    std::filesystem::path fileOf(const std::string& name) const { return folder_ / (name + ".ogg"); }

    std::filesystem::path folder_;
    AudioOutput* output_;
    std::map<std::string, std::optional<double>> lengths_;
    std::map<SoundId, Playing> playing_;
    SoundId lastId_ = 0;
};

} // namespace wok
