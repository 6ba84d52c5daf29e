// The decoding module: progressive MP4 with H.264 and AAC, over HTTP or HTTPS.
#include "platform/video/Decoder.h"
#include "platform/video/ffmpeg/Converter.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

namespace wok {

namespace ffmpeg {

namespace {

/// A stream comes from outside, so it may reach nothing but the web, by redirection either.
constexpr const char* kOptions = "protocol_whitelist=http,https,tcp,tls,httpproxy;tls_verify=1;rw_timeout=30000000";
/// How far one track is read ahead in search of the other's next packet.
constexpr std::size_t kMostQueuedPackets = 120;
/// A stream whose frames end earlier than this before its duration is incomplete.
constexpr double kEndToleranceSeconds = 1;

class Mp4Decoder : public Decoder {
public:
    VideoMetadata open(const VideoSource& source, std::stop_token stop) override {
        stop_ = std::move(stop);
        connect(source);
        AVStream* pictures = streamOf(AVMEDIA_TYPE_VIDEO);
        if (!pictures) throw std::runtime_error("the stream has no pictures");
        tracks_.emplace_back(*pictures);
        if (const AVStream* sound = streamOf(AVMEDIA_TYPE_AUDIO)) tracks_.emplace_back(*sound);
        for (const Track& track : tracks_) duration_ = std::max(duration_, track.duration());

        const AVRational shape = av_guess_sample_aspect_ratio(format_.get(), pictures, nullptr);
        const int width = pictures->codecpar->width;
        return {.duration = duration_,
                .width = shape.num > 0 ? static_cast<int>(av_rescale(width, shape.num, shape.den)) : width,
                .height = pictures->codecpar->height};
    }

    std::optional<Piece> next() override {
        do {
            for (Track& track : tracks_) {
                while (const Frame frame = track.receive()) {
                    if (std::optional<Piece> piece = pieceOf(track, *frame)) return piece;
                }
            }
        } while (feedCodecs());
        if (readResult_ != AVERROR_EOF) check(readResult_);
        if (decodedUntil_ + kEndToleranceSeconds < duration_) throw std::runtime_error("the stream is cut off");
        return std::nullopt;
    }

    void seek(double seconds) override {
        for (Track& track : tracks_) track.flush();
        wantedFrom_ = seconds;
        decodedUntil_ = 0;
        readResult_ = format_->pb->error = 0;
        check(av_seek_frame(format_.get(), -1, std::llround(seconds * AV_TIME_BASE), AVSEEK_FLAG_BACKWARD));
    }

private:
    void connect(const VideoSource& source) {
        const std::string& url = source.url;
        if (!url.starts_with("http://") && !url.starts_with("https://")) {
            throw std::runtime_error("only http and https addresses are opened");
        }
        AVFormatContext* format = avformat_alloc_context();
        format->interrupt_callback = {
            [](void* stop) { return static_cast<int>(static_cast<std::stop_token*>(stop)->stop_requested()); }, &stop_};
        AVDictionary* options = nullptr;
        av_dict_parse_string(&options, kOptions, "=", ";", 0);
        if (!source.caFile.empty()) av_dict_set(&options, "ca_file", source.caFile.c_str(), 0);
        if (source.isDirect) av_dict_set(&options, "http_proxy", "", 0);
        // The format is not guessed: playlists and the like would open further addresses.
        const int result = avformat_open_input(&format, url.c_str(), av_find_input_format("mp4"), &options);
        av_dict_free(&options);
        check(result);
        format_.reset(format);
    }

    AVStream* streamOf(AVMediaType type) const {
        const std::span streams(format_->streams, format_->nb_streams);
        const auto found = std::ranges::find(streams, type, [](const AVStream* s) { return s->codecpar->codec_type; });
        return found == streams.end() ? nullptr : *found;
    }

    /// A file keeps its tracks in chunks of up to a second; they are decoded in order of time. False at the end.
    bool feedCodecs() {
        if (stop_.stop_requested()) throw std::runtime_error("closed");
        const auto wantsPackets = [this] {
            const auto [fewest, most] = std::ranges::minmax_element(tracks_, {}, &Track::queued);
            return fewest->queued() == 0 && most->queued() < kMostQueuedPackets;
        };
        while (readResult_ >= 0 && wantsPackets()) readPacket();
        Track& first = *std::ranges::min_element(tracks_, {}, &Track::dueAt);
        if (first.queued() == 0) return std::ranges::any_of(tracks_, &Track::finish);
        first.decodeNext();
        return true;
    }

    void readPacket() {
        Packet packet(av_packet_alloc());
        readResult_ = av_read_frame(format_.get(), packet.get());
        const auto track = std::ranges::find(tracks_, packet->stream_index, &Track::index);
        if (readResult_ >= 0 && track != tracks_.end()) track->queue(std::move(packet));
    }

    /// Nothing for a frame on the way from a key frame to the time that was sought.
    std::optional<Piece> pieceOf(const Track& track, const AVFrame& frame) {
        const double start = track.secondsOf(frame.best_effort_timestamp);
        const double end = start + track.secondsOf(frame.pkt_duration);
        decodedUntil_ = std::max(decodedUntil_, end);
        if (end < wantedFrom_) return std::nullopt;
        if (frame.nb_samples > 0) return VideoSamples{start, converter_.samplesOf(frame)};
        return VideoFrame{start, converter_.pixelsOf(frame)};
    }

    std::stop_token stop_;
    std::unique_ptr<AVFormatContext, Freer<avformat_close_input>> format_;
    /// The pictures, then the sound if there is any.
    std::deque<Track> tracks_;
    Converter converter_;
    /// An error waits until the packets before it have been played.
    int readResult_ = 0;
    double duration_ = 0;
    double wantedFrom_ = 0;
    double decodedUntil_ = 0;
};

} // namespace

} // namespace ffmpeg

void wokMakeDecoder(std::unique_ptr<Decoder>& decoder) {
    // Failures reach the trace as exceptions.
    av_log_set_level(AV_LOG_QUIET);
    decoder = std::make_unique<ffmpeg::Mp4Decoder>();
}

} // namespace wok
