// Plays one progressive MP4 stream at a time on a surface. The playhead moves by the game's clock for as long as there
// is something to show, and the sound follows it.
#pragma once

#include "platform/video/Decoder.h"
#include "platform/video/VideoSurface.h"

#include <list>

namespace wok {

class Feed;
class Soundtrack;

enum class StreamNotice {
    PlayStart,
    /// At the stream's end, and once for every `close`.
    PlayStop,
    /// The address cannot be opened, or holds no video.
    NotFound,
    /// The stream broke off; what had arrived still plays, and no PlayStop follows.
    Failed,
    BufferFull,
    BufferEmpty,
    Paused,
    Unpaused,
    SeekStart,
    /// A BufferFull follows once there is something to show, also while paused.
    SeekComplete,
    SeekInvalidTime,
};

/// The notice's name, for the trace.
std::string_view codeOf(StreamNotice notice);

/// A notice that answers a call comes before that call returns, and the client may call the stream from a notice.
class StreamClient {
public:
    virtual ~StreamClient() = default;
    virtual void onStreamNotice(StreamNotice notice) = 0;
    virtual void onMetaData(const VideoMetadata& metadata) = 0;
};

class VideoStream : public Owner {
public:
    /// Playing starts, and goes on after a wait, when `bufferSeconds` are ready.
    VideoStream(StreamClient& client, VideoSurface& surface, double bufferSeconds);
    ~VideoStream() override;

    /// Takes the place of the current stream, of which nothing more is heard. Opens only http and https.
    void play(const std::string& url);
    void close();
    void pause();
    void resume();
    /// A stream that has played to its end stands paused there.
    void seek(double seconds);
    /// Seconds.
    double time() const { return now_.time; }

private:
    struct Playback {
        std::optional<VideoMetadata> metadata;
        double time = 0;
        bool isPaused = false;
        bool isFilling = true;
    };

    void onFrame();
    /// False if the client has answered by playing, closing or seeking, which makes the rest of the news stale.
    bool notify(StreamNotice notice);
    void drop();

    StreamClient& client_;
    VideoSurface& surface_;
    double bufferSeconds_;
    std::shared_ptr<Soundtrack> soundtrack_;
    std::unique_ptr<Feed> feed_;
    /// Feeds whose threads are still winding down.
    std::list<std::unique_ptr<Feed>> abandoned_;
    Playback now_;
    std::int64_t lastFrameMs_ = 0;
    /// Cancelled by each play, close and seek.
    Owner news_;
};

} // namespace wok
