/*
 * Decodes one H.264 or AAC track. Packets wait in a queue until decodeNext passes the first to the
 * codec, and receive then takes out a frame if one is ready. finish drains the codec at the end,
 * and flush drops both the queue and the codec's state.
 */
#include "platform/video/ffmpeg/Track.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace wok::ffmpeg {

namespace {

/// Enough for 1080p, and it leaves the other cores to the drawing.
constexpr int kThreads = 2;
constexpr std::int64_t kMostPixels = 4096L * 2304;
/// Keeps arithmetic on a forged timestamp in range.
constexpr double kLongestSeconds = 1e6;

} // namespace

int check(int result) {
    if (result >= 0) return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> message{};
    av_strerror(result, message.data(), message.size());
    throw std::runtime_error(message.data());
}

Track::Track(const AVStream& stream) : stream_(stream) {
    const AVCodecID id = stream.codecpar->codec_id;
    const AVCodec* codec = id == AV_CODEC_ID_H264 || id == AV_CODEC_ID_AAC ? avcodec_find_decoder(id) : nullptr;
    if (!codec) throw std::runtime_error(std::string("unsupported codec ") + avcodec_get_name(id));
    codec_.reset(avcodec_alloc_context3(codec));
    check(avcodec_parameters_to_context(codec_.get(), stream.codecpar));
    codec_->pkt_timebase = stream.time_base;
    codec_->thread_count = kThreads;
    codec_->max_pixels = kMostPixels;
    check(avcodec_open2(codec_.get(), codec, nullptr));
}

double Track::secondsOf(std::int64_t timestamp) const {
    if (timestamp == AV_NOPTS_VALUE) return 0;
    // With a time base of 1/90000, timestamp 180000 gives 2 seconds.
    return std::clamp(static_cast<double>(timestamp) * av_q2d(stream_.time_base), -kLongestSeconds, kLongestSeconds);
}

double Track::dueAt() const {
    // The decoding time, not the display time, as packets go to the codec in that order; a missing
    // one counts as 0.
    return waiting_.empty() ? std::numeric_limits<double>::infinity() : secondsOf(waiting_.front()->dts);
}

void Track::decodeNext() {
    // Needs a waiting packet, as front on an empty queue is undefined.
    avcodec_send_packet(codec_.get(), waiting_.front().get());
    waiting_.pop_front();
}

bool Track::finish() { return avcodec_send_packet(codec_.get(), nullptr) == 0; }

Frame Track::receive() {
    Frame frame(av_frame_alloc());
    // Wanting more packets, the end of the stream and a decoding error all come out as null.
    if (avcodec_receive_frame(codec_.get(), frame.get()) < 0) frame.reset();
    return frame;
}

void Track::flush() {
    waiting_.clear();
    avcodec_flush_buffers(codec_.get());
}

} // namespace wok::ffmpeg
