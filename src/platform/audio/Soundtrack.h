// The sound of a video. The game thread fills it and tells it the picture's time; the loudspeaker's thread drains it.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <span>

namespace wok {

class Soundtrack {
public:
    /// Samples are 16-bit, left and right in turn.
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    /// Adds the samples that begin at `seconds`, where the earlier ones ended.
    void append(double seconds, std::span<const std::int16_t> samples);
    /// The sound runs by the loudspeaker's own clock, and jumps to `seconds` when it has strayed too far from there.
    void follow(double seconds);
    /// Silent until the next `follow`.
    void hold();
    void clear();

    /// Adds what is due to the loudspeaker's buffer.
    void mixInto(std::span<std::int16_t> buffer);

private:
    std::mutex mutex_;
    std::deque<std::int16_t> samples_;
    /// Both count samples from the start of the video: that of `samples_.front()`, and the next to sound.
    std::int64_t first_ = 0;
    std::int64_t cursor_ = 0;
    bool running_ = false;
};

} // namespace wok
