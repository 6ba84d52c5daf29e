/*
 * Keeps a window of samples between two threads, all under one mutex. Following the picture
 * corrects the cursor and drops old samples, while mixing moves the cursor on.
 */
#include "platform/audio/Soundtrack.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace wok {

namespace {

/// More than the loudspeaker's buffer and a late frame together, and less than the eye notices.
constexpr double kLargestDriftSeconds = 0.08;

// Rounds before multiplying by the channels, so a position always falls on a left sample: 0.08 s
// is 3528 * 2 = 7056.
std::int64_t sampleAt(double seconds) { return std::llround(seconds * Soundtrack::kRate) * Soundtrack::kChannels; }

} // namespace

void Soundtrack::append(double seconds, std::span<const std::int16_t> samples) {
    const std::scoped_lock lock(mutex_);
    if (samples_.empty()) first_ = sampleAt(seconds);
    samples_.insert(samples_.end(), samples.begin(), samples.end());
}

void Soundtrack::follow(double seconds) {
    const std::scoped_lock lock(mutex_);
    const std::int64_t due = sampleAt(seconds);
    const std::int64_t drift = sampleAt(kLargestDriftSeconds);
    if (!std::exchange(running_, true) || std::abs(cursor_ - due) > drift) cursor_ = due;
    // Samples within the drift behind `due` are kept, as the cursor may lag that far.
    const std::int64_t past = std::clamp<std::int64_t>(due - drift - first_, 0, std::ssize(samples_));
    samples_.erase(samples_.begin(), samples_.begin() + past);
    first_ += past;
}

void Soundtrack::hold() {
    const std::scoped_lock lock(mutex_);
    running_ = false;
}

void Soundtrack::clear() {
    const std::scoped_lock lock(mutex_);
    samples_.clear();
    running_ = false;
}

void Soundtrack::mixInto(std::span<std::int16_t> buffer) {
    const std::scoped_lock lock(mutex_);
    if (!running_) return;
    for (std::int16_t& out : buffer) {
        // The cursor moves even where no sample exists, so a gap is silent but still takes its
        // time.
        const std::int64_t index = cursor_++ - first_;
        if (index < 0 || index >= std::ssize(samples_)) continue;
        out = static_cast<std::int16_t>(std::clamp(out + samples_[index], INT16_MIN, INT16_MAX));
    }
}

} // namespace wok
