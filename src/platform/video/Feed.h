// Fetches and decodes one stream on a thread of its own, a little ahead of the playhead.
#pragma once

#include "platform/video/Decoder.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <thread>

namespace wok {

/// No call waits for the network. The destructor may, for a name lookup: `abandon` it and let it finish first.
class Feed {
public:
    /// What has happened since the last `collect`, and how things stand.
    struct News {
        std::optional<VideoMetadata> metadata;
        bool seekDone = false;
        /// Nothing more comes after an error, unless a seek succeeds.
        std::optional<std::string> error;
        /// The latest picture that is due.
        std::optional<VideoFrame> frame;
        std::vector<VideoSamples> sound;
        /// The playhead may go on to this time.
        double readyUntil = 0;
        /// No more pictures are decoded until the playhead moves.
        bool isFull = false;
        /// `readyUntil` is the stream's end.
        bool isComplete = false;
    };

    explicit Feed(VideoSource source);

    News collect(double playhead);
    /// Drops all that has been decoded so far.
    void seek(double seconds);
    void abandon() { thread_.request_stop(); }
    bool hasFinished() const { return finished_; }

private:
    void run(const VideoSource& source, const std::stop_token& stop);
    /// Each is entered and left with the lock held, and lets go of it while the decoder works.
    void carryOutSeek(Decoder& decoder, std::unique_lock<std::mutex>& lock);
    void decodeOne(Decoder& decoder, std::unique_lock<std::mutex>& lock);
    bool isFull() const;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    News news_;
    std::deque<VideoFrame> frames_;
    std::optional<double> seekTo_;
    double playhead_ = 0;
    double readyUntil_ = 0;
    double decodedUntil_ = 0;
    enum class State { Decoding, Complete, Failed } state_ = State::Decoding;
    std::atomic<bool> finished_ = false;
    /// Last, so that it is joined while the rest is whole.
    std::jthread thread_;
};

} // namespace wok
