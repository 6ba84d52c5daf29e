/*
 * Turns the frame clock into playback. On every frame the playhead asks to move by the time
 * elapsed, the feed says how far it may go, sound passes to the soundtrack and a due picture to
 * the surface, and then the client hears the notices. As a client may play, close or seek from
 * within a notice, `onFrame` stops as soon as `notify` reports that its news is stale.
 */
#include "platform/video/VideoStream.h"

#include "platform/Runtime.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Soundtrack.h"
#include "platform/net/Connection.h"
#include "platform/video/Feed.h"

#include <array>

namespace wok {

namespace {

double ratioOf(const VideoMetadata& metadata, const Pixels& pixels) {
    const bool isKnown = metadata.width > 0 && metadata.height > 0;
    return isKnown ? 1.0 * metadata.width / metadata.height : 1.0 * pixels.width / pixels.height;
}

} // namespace

std::string_view codeOf(StreamNotice notice) {
    // The names stand in the order of `StreamNotice`, so a notice added there needs its name at
    // the same place here.
    constexpr std::array kCodes{"PlayStart", "PlayStop", "NotFound",  "Failed",       "BufferFull",     "BufferEmpty",
                                "Paused",    "Unpaused", "SeekStart", "SeekComplete", "SeekInvalidTime"};
    return kCodes.at(static_cast<std::size_t>(notice));
}

VideoStream::VideoStream(StreamClient& client, VideoSurface& surface, double bufferSeconds)
    : client_(client), surface_(surface), bufferSeconds_(bufferSeconds), soundtrack_(std::make_shared<Soundtrack>()) {
    stage().on(event::enterFrame, *this, [this] { onFrame(); });
}

VideoStream::~VideoStream() { soundtrack_->clear(); }

void VideoStream::play(const std::string& url) {
    drop();
    feed_ = std::make_unique<Feed>(VideoSource{url, runtime().settings().caFile, isOnThisMachine(url)});
    if (AudioOutput* output = runtime().environment().audioOutput) output->setSoundtrack(soundtrack_);
}

void VideoStream::close() {
    drop();
    notify(StreamNotice::PlayStop);
}

void VideoStream::drop() {
    // Destroying a feed joins its thread, which may still wait for the network, so it is kept
    // until `onFrame` finds it finished.
    if (feed_) {
        feed_->abandon();
        abandoned_.push_back(std::move(feed_));
    }
    news_.cancelPending();
    now_ = {};
    soundtrack_->clear();
    surface_.clear();
}

void VideoStream::pause() {
    if (!feed_ || std::exchange(now_.isPaused, true)) return;
    soundtrack_->hold();
    notify(StreamNotice::Paused);
}

void VideoStream::resume() {
    if (std::exchange(now_.isPaused, false)) notify(StreamNotice::Unpaused);
}

void VideoStream::seek(double seconds) {
    // Written as a negated range so that NaN is turned down too.
    if (!now_.metadata || !(seconds >= 0 && seconds <= now_.metadata->duration)) {
        notify(StreamNotice::SeekInvalidTime);
        return;
    }
    feed_->seek(seconds);
    news_.cancelPending();
    soundtrack_->clear();
    now_.time = seconds;
    now_.isFilling = true;
    notify(StreamNotice::SeekStart);
}

bool VideoStream::notify(StreamNotice notice) {
    const Lease fresh = news_.lease();
    client_.onStreamNotice(notice);
    return fresh.alive();
}

void VideoStream::onFrame() {
    // Taken before the check for a feed, so that idle time is not counted into a stream that
    // starts later.
    const double elapsed = static_cast<double>(nowMs() - std::exchange(lastFrameMs_, nowMs())) / 1000;
    abandoned_.remove_if([](const std::unique_ptr<Feed>& feed) { return feed->hasFinished(); });
    if (!feed_) return;

    const double wanted = now_.time + (now_.isPaused || now_.isFilling ? 0 : elapsed);
    Feed::News news = feed_->collect(wanted);
    // At 5.00 with 0.04 elapsed and data up to 5.02, the playhead stops at 5.02, and the wanted
    // 5.04 shows below that the data has run out.
    now_.time = std::max(now_.time, std::min(wanted, news.readyUntil));
    if (news.metadata) now_.metadata = news.metadata;
    for (const VideoSamples& piece : news.sound) soundtrack_->append(piece.seconds, piece.samples);
    if (news.frame) {
        const double ratio = ratioOf(*now_.metadata, news.frame->pixels);
        surface_.show(std::move(news.frame->pixels), ratio);
    }

    if (news.metadata) client_.onMetaData(*news.metadata);
    if (news.metadata && !notify(StreamNotice::PlayStart)) return;
    if (news.error) trace("stream error: " + *news.error);
    // Known metadata means that the stream had opened, so the error came later.
    if (news.error && !notify(now_.metadata ? StreamNotice::Failed : StreamNotice::NotFound)) return;
    if (news.seekDone && !notify(StreamNotice::SeekComplete)) return;

    if (now_.isFilling) {
        // A full feed ends the wait as well: it stops decoding with little more than a second
        // ready, so a longer `bufferSeconds_` might never be reached.
        now_.isFilling = !news.isComplete && !news.isFull && news.readyUntil < now_.time + bufferSeconds_;
        if (!now_.isFilling && !notify(StreamNotice::BufferFull)) return;
    } else if (wanted > news.readyUntil) {
        soundtrack_->hold();
        (news.isComplete ? now_.isPaused : now_.isFilling) = true;
        notify(news.isComplete ? StreamNotice::PlayStop : StreamNotice::BufferEmpty);
        return;
    }
    if (!now_.isPaused && !now_.isFilling) soundtrack_->follow(now_.time);
}

} // namespace wok
