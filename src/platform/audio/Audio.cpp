/*
 * Times each sound from its Ogg Vorbis header and last page, then counts that time down by the
 * milliseconds passed in. Starting a sound stores an entry under a fresh id and forwards it to the
 * output if there is one. Advancing takes out the entries that are over and runs their callbacks.
 */
#include "platform/audio/Audio.h"

#include "platform/Runtime.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

namespace wok {

namespace {

// Goes from the last byte to the first: hex 44 AC 00 00 gives 172 * 256 + 68 = 44100.
double littleEndian(std::string_view bytes) {
    double value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = 256 * value + static_cast<unsigned char>(*byte);
    return value;
}

/// The sample count of the file's last page over the rate of its first: opening a decoder would take most of a frame's
/// time for logic.
std::optional<double> lengthOfOgg(const std::filesystem::path& file) {
    constexpr off_t kHeadBytes = 58;
    constexpr off_t kLargestPage = 65307;
    constexpr std::size_t kCodecAt = 29;
    constexpr std::size_t kRateAt = 40;
    constexpr std::size_t kSampleCountAt = 6;

    // Closed on exec, so that no program that the game starts holds it.
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    const off_t size = lseek(fd, 0, SEEK_END);
    std::string head(kHeadBytes, 0);
    std::string tail(std::clamp<off_t>(size, 0, kLargestPage), 0);
    // The size test comes first, so a failed seek (-1) or a short file is never read.
    const bool read = size >= kHeadBytes && pread(fd, head.data(), head.size(), 0) == kHeadBytes &&
                      pread(fd, tail.data(), tail.size(), size - std::ssize(tail)) == std::ssize(tail);
    close(fd);
    // The explicit length keeps the zero byte in the search text; a plain literal would end before
    // it.
    const std::size_t page = tail.rfind(std::string_view("OggS\0", 5));
    const double rate = littleEndian(head.substr(kRateAt, 4));
    if (!read || !head.substr(kCodecAt).starts_with("vorbis") || rate == 0 || page == std::string::npos ||
        page + kSampleCountAt > tail.size())
        return std::nullopt;
    return 1000 * (littleEndian(tail.substr(page + kSampleCountAt, 8)) / rate);
}

} // namespace

std::optional<double> Audio::lengthMs(const std::string& name) {
    // Failures are cached too, so a missing file is tried once and stays missing.
    const auto [known, isNew] = lengths_.try_emplace(name);
    if (isNew) known->second = lengthOfOgg(fileOf(name));
    return known->second;
}

SoundId Audio::play(const Owner& owner, const std::string& name, const PlayOptions& options, Callback done) {
    const SoundId id = ++lastId_;
    double remainingMs = 0;
    if (const std::optional<double> length = lengthMs(name)) {
        // Two plays of a 3000 ms sound from offset 500 last 2 * (3000 - 500) = 5000 ms. Infinity
        // is unchanged by the subtraction in `advance`.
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
    // Ids are gathered first because callbacks may start or stop sounds, which changes the map.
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
        // Taken out before the callback runs, which therefore finds its own sound already gone.
        const Callback done = std::move(playing_.extract(it).mapped().done);
        if (output_) output_->ended(id);
        if (done) done();
    }
}

} // namespace wok
