#include "platform/audio/Mixer.h"

#include "platform/audio/Soundtrack.h"
#include "platform/audio/ThreadedOutput.h"
#include "platform/core/Releaser.h"
#include "platform/system/HushedStderr.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace wok {

namespace {

/// Closed on exec, so that no program that the game starts holds it; null if it cannot be opened.
SDL_RWops* reading(const std::filesystem::path& file) {
    std::FILE* opened = std::fopen(file.c_str(), "rbe");
    return opened ? SDL_RWFromFP(opened, SDL_TRUE) : nullptr;
}

constexpr int kRate = Soundtrack::kRate;
constexpr int kBytesPerSample = 4; // 16 bits, stereo
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
/// A second: effects are shorter, voices and jingles longer.
constexpr Uint32 kLongSoundBytes = kRate * kBytesPerSample;
/// Leaves room for a voice, an effect and the music to sound together without clipping.
constexpr double kHeadroom = 0.7;

int mixerVolume(double volume) { return static_cast<int>(std::lround(volume * kHeadroom * MIX_MAX_VOLUME)); }

class Mixer : public AudioOutput {
public:
    Mixer() { Mix_AllocateChannels(kChannels); }
    ~Mixer() override {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        music_.reset();
        channels_ = {};
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(SoundId id, const std::filesystem::path& file, const PlayOptions& options) override {
        const int repeats = options.plays - 1;
        if (options.isMusic) {
            music_.reset(Mix_LoadMUS_RW(reading(file), 1));
            musicId_ = id;
            setVolume(id, options.volume);
            if (music_) Mix_PlayMusic(music_.get(), repeats);
            return;
        }
        forgetLongSounds();
        const int index = Mix_GroupAvailable(-1);
        const std::shared_ptr<Mix_Chunk> samples = load(file);
        if (index < 0 || !samples) return;
        const auto skipped = std::min<Uint32>(samples->alen, options.offsetMs * kRate / 1000 * kBytesPerSample);
        Channel& channel = channels_.at(index);
        channel = {id, file, samples, {0, samples->abuf + skipped, samples->alen - skipped, MIX_MAX_VOLUME}};
        setVolume(id, options.volume);
        Mix_PlayChannel(index, &channel.part, repeats);
    }

    void setVolume(SoundId id, double volume) override {
        if (id == musicId_) Mix_VolumeMusic(mixerVolume(volume));
        if (const int index = channelOf(id); index >= 0) Mix_Volume(index, mixerVolume(volume));
    }

    void stop(SoundId id) override {
        if (id == musicId_) music_.reset();
        if (const int index = channelOf(id); index >= 0) Mix_HaltChannel(index);
    }

    void ended(SoundId) override {}

    void setSoundtrack(std::shared_ptr<Soundtrack> soundtrack) override {
        const auto mix = [](void* track, Uint8* buffer, int bytes) {
            static_cast<Soundtrack*>(track)->mixInto(
                {reinterpret_cast<std::int16_t*>(buffer), bytes / sizeof(std::int16_t)});
        };
        Mix_SetPostMix(mix, soundtrack.get());
        soundtrack_ = std::move(soundtrack);
    }

private:
    struct Channel {
        SoundId id = 0;
        std::filesystem::path file;
        std::shared_ptr<Mix_Chunk> samples;
        /// The samples from the start offset on.
        Mix_Chunk part{};
    };

    int channelOf(SoundId id) const {
        const auto it = std::ranges::find(channels_, id, &Channel::id);
        return it == channels_.end() ? -1 : static_cast<int>(it - channels_.begin());
    }

    /// Idle channels still hold their last sound, which spares decoding an effect that comes again and again. A long
    /// sound seldom comes twice in a row, and holding it would only tie up memory.
    void forgetLongSounds() {
        for (int index = 0; index < kChannels; ++index) {
            Channel& channel = channels_.at(index);
            if (channel.samples && channel.samples->alen > kLongSoundBytes && !Mix_Playing(index)) channel = {};
        }
    }

    std::shared_ptr<Mix_Chunk> load(const std::filesystem::path& file) const {
        const auto recent = std::ranges::find(channels_, file, &Channel::file);
        if (recent != channels_.end()) return recent->samples;
        return {Mix_LoadWAV_RW(reading(file), 1), Mix_FreeChunk};
    }

    std::array<Channel, kChannels> channels_;
    std::unique_ptr<Mix_Music, Releaser<Mix_FreeMusic>> music_;
    SoundId musicId_ = 0;
    std::shared_ptr<Soundtrack> soundtrack_;
};

} // namespace

std::unique_ptr<AudioOutput> openMixer() {
    const HushedStderr hushed;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0) {
        return std::make_unique<ThreadedOutput>(std::make_unique<Mixer>());
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

} // namespace wok
