// The corner's stream player. It plays on the device's video plane if there is one, else in a view of its own, shows
// the loading sign over the cartoon's poster until its first picture, and hides its control bar while a cartoon plays
// undisturbed.
#pragma once

#include "media/CtrlBar.h"
#include "media/VPlayer.h"
#include "platform/video/VideoStream.h"

namespace wok {

class VPlayerAndroid : public VPlayer, private StreamClient {
public:
    explicit VPlayerAndroid(Node& view);

    void playVideo(const std::string& url) override;
    /// The poster of this cartoon (from 1) and the loading sign stand in the video area until the next stream shows its
    /// first picture. A cartoon that the skin has no poster for shows only the sign.
    void showCover(int cartoon);
    void layout(double scale) override;
    void onActive(bool active) override;
    void reShow() override { startUpdating(); }
    void destroy() override;
    void setFullScreen(bool full) override;

    // The bar's calls.
    void onCtrlBarPlay();
    void onCtrlBarDragStart();
    void onCtrlBarDragStop(double ratio);

private:
    /// What the child has asked for. A drag of the thumb, or the app's going inactive, pauses only the stream.
    enum class Status { NotSet, Paused, Playing, Stopped };
    /// The layout at normal size, kept while in full screen.
    struct Layout {
        Point viewAt;
        double viewScale;
        Point barAt;
        Point loadingAt;
        double loadingScale;
    };

    void onAvailability(VideoSurface* plane);
    void onStreamNotice(StreamNotice notice) override;
    void onMetaData(const VideoMetadata& metadata) override;
    void onPlaybackStopped();
    void closeStream();
    void resumeIfWanted();

    void startUpdating();
    void update();
    void startFollowing();
    void stopFollowing();
    void showBar();
    void fadeBar(bool shown);

    void fillScreen();
    /// The area that takes touches is in the view's units, the plane's viewport in the screen's pixels.
    void setAreas(const Rect& touchArea, const Rect& videoRect);

    Ref<Node> view_;
    Ref<Node> loading_;
    Ref<Clip> poster_;
    Ref<Node> vpBg_;
    Ref<Node> barView_;
    CtrlBar bar_;
    VideoSurface* plane_ = nullptr;
    /// Made once the surface is known; until then the address waits.
    std::optional<VideoStream> stream_;
    std::optional<std::string> waitingUrl_;

    Status status_ = Status::NotSet;
    /// The next notice of a stop answers the player's own closing, and is no cartoon's end.
    bool stop4Clean_ = false;
    double duration_ = 0;
    double videoRatio_ = kVideoArea.width / kVideoArea.height;
    Rect videoRect_;
    std::optional<Layout> saved_;

    /// While the cartoon runs, the bar shows its time and may hide.
    bool isFollowing_ = false;
    bool isBarShown_ = true;
    std::int64_t lastTouchMs_ = 0;
};

} // namespace wok
