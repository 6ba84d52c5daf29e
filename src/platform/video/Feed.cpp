/*
 * Runs one decoder on a thread of its own and hands what it yields to the caller through state
 * that a mutex guards. The thread opens the stream, then sleeps until a seek is asked for or there
 * is room for more. Each decoder call runs with the lock released, so a seek can arrive meanwhile,
 * and the result is then dropped as stale. A collect takes what has gathered, and by moving the
 * playhead makes room and wakes the thread.
 */
#include "platform/video/Feed.h"

#include "platform/audio/Soundtrack.h"
#include "platform/system/Folders.h"

#include <dlfcn.h>

#include <stdexcept>
#include <utility>

namespace wok {

namespace {

constexpr std::size_t kMostFramesAhead = 8;
constexpr double kMostSecondsAhead = 1;
/// Pictures leave their codec later than the sound of the same moment, by no more than this.
constexpr double kPictureLagSeconds = 0.5;

std::unique_ptr<Decoder> makeDecoder() {
    // It stays loaded: its libraries keep threads and exit handlers.
    void* module = dlopen((folders::modules() / "video-decoder.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = module ? dlsym(module, "wokMakeDecoder") : nullptr;
    // Covers a module that did not load as well as one that lacks the entry.
    if (!entry) throw std::runtime_error(dlerror());
    std::unique_ptr<Decoder> decoder;
    reinterpret_cast<decltype(&wokMakeDecoder)>(entry)(decoder);
    return decoder;
}

/// Runs `work` without the lock, and gives the message of its failure.
template <class Work> std::optional<std::string> attempt(std::unique_lock<std::mutex>& lock, Work work) {
    std::optional<std::string> error;
    lock.unlock();
    try {
        work();
    } catch (const std::exception& e) {
        error = e.what();
    }
    lock.lock();
    return error;
}

} // namespace

Feed::Feed(VideoSource source)
    : thread_([this, source = std::move(source)](const std::stop_token& stop) {
          // The decoder is gone by the time this returns, so once `finished_` is set the
          // destructor's join has next to nothing to wait for.
          run(source, stop);
          finished_ = true;
      }) {}

Feed::News Feed::collect(double playhead) {
    const std::scoped_lock lock(mutex_);
    News news = std::exchange(news_, {});
    playhead_ = playhead;
    // Late pictures are skipped: with 1.00, 1.04 and 1.08 queued and the playhead at 1.05, the one
    // at 1.04 is handed out and 1.08 stays.
    for (; !frames_.empty() && frames_.front().seconds <= playhead; frames_.pop_front()) {
        news.frame = std::move(frames_.front());
    }
    news.isFull = isFull();
    news.isComplete = state_ == State::Complete;
    // Once decoding has ended no late picture can follow, so the lag no longer holds the playhead
    // back: a last piece of sound from 9.8 to 10.0 gives 10.0 rather than 9.3.
    news.readyUntil = state_ == State::Decoding ? readyUntil_ : decodedUntil_;
    changed_.notify_one();
    return news;
}

void Feed::seek(double seconds) {
    const std::scoped_lock lock(mutex_);
    news_ = {.metadata = news_.metadata, .error = news_.error};
    frames_.clear();
    seekTo_ = playhead_ = readyUntil_ = decodedUntil_ = seconds;
    state_ = State::Decoding;
    changed_.notify_one();
}

bool Feed::isFull() const { return frames_.size() >= kMostFramesAhead || readyUntil_ > playhead_ + kMostSecondsAhead; }

void Feed::run(const VideoSource& source, const std::stop_token& stop) {
    std::unique_ptr<Decoder> decoder; // Outlives the lock: closing a connection takes time.
    std::unique_lock lock(mutex_);
    VideoMetadata metadata;
    news_.error = attempt(lock, [&] {
        decoder = makeDecoder();
        metadata = decoder->open(source, stop);
    });
    if (news_.error) return;
    news_.metadata = metadata;
    // A seek counts as work in every state, which is how a complete or failed stream starts again.
    const auto hasWork = [this] { return seekTo_ || (state_ == State::Decoding && !isFull()); };
    while (changed_.wait(lock, stop, hasWork) && !stop.stop_requested()) {
        seekTo_ ? carryOutSeek(*decoder, lock) : decodeOne(*decoder, lock);
    }
}

void Feed::carryOutSeek(Decoder& decoder, std::unique_lock<std::mutex>& lock) {
    // Emptied before the lock is let go, so that a value found afterwards can only be a newer
    // seek.
    const double seconds = *std::exchange(seekTo_, std::nullopt);
    const auto error = attempt(lock, [&] { decoder.seek(seconds); });
    if (seekTo_) return;
    news_.seekDone = !error;
    news_.error = error;
    if (error) state_ = State::Failed;
}

void Feed::decodeOne(Decoder& decoder, std::unique_lock<std::mutex>& lock) {
    std::optional<Decoder::Piece> piece;
    const auto error = attempt(lock, [&] { piece = decoder.next(); });
    if (seekTo_) return;
    if (!piece) {
        news_.error = error;
        state_ = error ? State::Failed : State::Complete;
    } else if (auto* frame = std::get_if<VideoFrame>(&*piece)) {
        readyUntil_ = std::max(readyUntil_, frame->seconds);
        frames_.push_back(std::move(*frame));
    } else {
        auto& sound = std::get<VideoSamples>(*piece);
        const double length = static_cast<double>(sound.samples.size()) / (Soundtrack::kRate * Soundtrack::kChannels);
        decodedUntil_ = std::max(decodedUntil_, sound.seconds + length);
        // The sound carries the playhead over a still picture, and on after the last one.
        readyUntil_ = std::max(readyUntil_, sound.seconds - kPictureLagSeconds);
        news_.sound.push_back(std::move(sound));
    }
    decodedUntil_ = std::max(decodedUntil_, readyUntil_);
}

} // namespace wok
