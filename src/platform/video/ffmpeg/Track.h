// One track of a stream: its packets that wait their turn, and the codec that turns them into frames.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <deque>
#include <memory>

namespace wok::ffmpeg {

/// For the library's objects that are freed through the address of their pointer.
template <auto Free> struct Freer {
    template <class T> void operator()(T* object) const { Free(&object); }
};
using Packet = std::unique_ptr<AVPacket, Freer<av_packet_free>>;
using Frame = std::unique_ptr<AVFrame, Freer<av_frame_free>>;

/// Throws std::runtime_error with the library's message if the result is an error.
int check(int result);

class Track {
public:
    explicit Track(const AVStream& stream);

    int index() const { return stream_.index; }
    double secondsOf(std::int64_t timestamp) const;
    /// Seconds; 0 if unknown.
    double duration() const { return secondsOf(stream_.duration); }

    void queue(Packet packet) { waiting_.push_back(std::move(packet)); }
    std::size_t queued() const { return waiting_.size(); }
    /// When the first waiting packet is to be decoded; infinity if none waits.
    double dueAt() const;
    /// Hands the codec the first waiting packet. A damaged one gives no frame.
    void decodeNext();
    /// Makes the codec give up the frames that it holds back. False if it has been told already.
    bool finish();
    /// Null until the codec has had more packets.
    Frame receive();
    void flush();

private:
    const AVStream& stream_;
    std::unique_ptr<AVCodecContext, Freer<avcodec_free_context>> codec_;
    std::deque<Packet> waiting_;
};

} // namespace wok::ffmpeg
