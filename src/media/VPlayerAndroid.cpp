/*
 * Drives one video stream from three sides: the control bar's calls, the stream's notices and the
 * stage's frames. An address waits until the surface is known, then plays; the first full buffer
 * turns `NotSet` into `Playing`, and a stop that the player did not cause ends the cartoon.
 * `status_` keeps what is wanted while the stream itself is held, so that `resumeIfWanted` can
 * tell whether to go on. `saved_` is filled only in full screen, and its presence tells the layout
 * code which mode it is in.
 */
#include "media/VPlayerAndroid.h"

#include "Log.h"
#include "media/Skin.h"

namespace wok {

namespace {

constexpr double kBufferSeconds = 0.1;
constexpr std::int64_t kIdleMs = 5000;
constexpr double kFadeSeconds = 0.5;
constexpr double kBarHeight = 157;

} // namespace

VPlayerAndroid::VPlayerAndroid(Node& view)
    : view_(refOf(view)), loading_(skin::part(view, "loading")), poster_(skin::part<Clip>(view, "poster")),
      vpBg_(skin::part(view, "vpBg")), barView_(skin::part(view, "ctrlBar")), bar_(*barView_, *this) {
    loading_->visible = poster_->visible = false;
    onVideoAvailability(*this, [this](VideoSurface* plane) { onAvailability(plane); });
    MouseTouch::addEventListener(view, event::pointerDown, *this, [this] {
        if (!isBarShown_) showBar();
    });
    MouseTouch::addEventListener(view, event::pointerMove, *this, [this] { lastTouchMs_ = nowMs(); });
}

void VPlayerAndroid::onAvailability(VideoSurface* plane) {
    VideoSurface* surface = plane_ = plane;
    if (plane) {
        // A layout may have come before the plane, so the plane gets the rectangle kept from then.
        plane->setViewport(videoRect_);
    } else {
        const auto video = std::make_shared<Video>(kVideoArea.width, kVideoArea.height);
        video->setPosition(kVideoArea.topLeft());
        view_->addChildAt(video, 1);
        surface = &video->surface;
    }
    stream_.emplace(static_cast<StreamClient&>(*this), *surface, kBufferSeconds);
    if (const auto url = std::exchange(waitingUrl_, std::nullopt)) playVideo(*url);
}

void VPlayerAndroid::playVideo(const std::string& url) {
    if (!stream_) {
        waitingUrl_ = url;
        return;
    }
    if (status_ == Status::Paused || status_ == Status::Playing) closeStream();
    loading_->visible = true;
    status_ = Status::NotSet;
    duration_ = 0;
    isFollowing_ = false;
    showBar();
    bar_.reset();
    startUpdating();
    stream_->play(url);
}

void VPlayerAndroid::showCover(int cartoon) {
    loading_->visible = true;
    poster_->visible = cartoon <= poster_->totalFrames();
    if (poster_->visible) poster_->gotoAndStop(cartoon);
}

void VPlayerAndroid::destroy() {
    stage().off(event::enterFrame, *this);
    // An address still waiting for its surface would otherwise start to play after the player had
    // been closed.
    waitingUrl_.reset();
    if (stream_) closeStream();
    status_ = Status::NotSet;
    stopFollowing();
}

void VPlayerAndroid::closeStream() {
    // Set before the close, so that a stop notice sent from within that call already finds the
    // mark.
    stop4Clean_ = true;
    stream_->close();
}

void VPlayerAndroid::onStreamNotice(StreamNotice notice) {
    log(*this, codeOf(notice));
    switch (notice) {
    case StreamNotice::BufferFull:
        loading_->visible = false;
        // The buffer can fill again later in the same cartoon; only the first time takes the
        // poster away and starts the clock.
        if (status_ != Status::NotSet) break;
        poster_->visible = false;
        status_ = Status::Playing;
        startFollowing();
        bar_.setPlay();
        break;
    case StreamNotice::PlayStop:
        if (!std::exchange(stop4Clean_, false)) onPlaybackStopped();
        break;
    case StreamNotice::SeekStart:
        loading_->visible = false;
        // Dragging the thumb paused the stream, so it must be set going again here, unless the
        // child had paused it.
        resumeIfWanted();
        break;
    case StreamNotice::SeekComplete: loading_->visible = true; break;
    case StreamNotice::Paused:
        stopFollowing();
        bar_.setPause();
        break;
    case StreamNotice::Unpaused:
        // Before the first picture there is no time to follow; the first full buffer starts that.
        if (status_ == Status::NotSet) break;
        startFollowing();
        bar_.setResume();
        break;
    default: break;
    }
}

void VPlayerAndroid::onPlaybackStopped() {
    loading_->visible = false;
    stopFollowing();
    status_ = Status::Stopped;
    bar_.setFinished();
    // Comes last, because a listener may start the next cartoon from within the event, and
    // `Stopped` set after that would overwrite its fresh status.
    onPlayComplete();
}

void VPlayerAndroid::onMetaData(const VideoMetadata& metadata) {
    log(*this, "duration", metadata.duration, "width", metadata.width, "height", metadata.height);
    duration_ = metadata.duration;
    if (duration_ > 0) bar_.setDuration(duration_);
    if (metadata.width <= 0 || metadata.height <= 0) return;
    videoRatio_ = 1.0 * metadata.width / metadata.height;
    log(*this, "videoRatio", videoRatio_);
    // Only full screen fits the picture to its ratio, and it may have been entered before the
    // metadata arrived.
    if (saved_) fillScreen();
}

/// A stream that is still filling counts as wanted, or it would stand still under a pause sign once it has filled.
void VPlayerAndroid::resumeIfWanted() {
    if (status_ == Status::Playing || status_ == Status::NotSet) stream_->resume();
}

void VPlayerAndroid::onCtrlBarPlay() {
    if (!stream_) return;
    // One tap resumes, replays from the start or pauses, depending on the status before it.
    // `Playing` is set ahead of the seek because the notice that the seek has started resumes only
    // a stream that is wanted.
    const Status before = std::exchange(status_, Status::Playing);
    if (before == Status::Paused) {
        stream_->resume();
    } else if (before == Status::Stopped) {
        stream_->seek(0);
    } else {
        status_ = Status::Paused;
        stream_->pause();
    }
}

void VPlayerAndroid::onCtrlBarDragStart() {
    if (stream_) stream_->pause();
}

void VPlayerAndroid::onCtrlBarDragStop(double ratio) {
    if (!stream_) return;
    // Without a length the ratio gives no time, so the stream just goes on from where the drag
    // held it. With a length of 200 seconds, a ratio of 0.25 seeks to 50.
    if (duration_ <= 0) return resumeIfWanted();
    // A cartoon that had ended plays again, so the next tap must pause it.
    if (status_ == Status::Stopped) status_ = Status::Playing;
    stream_->seek(ratio * duration_);
}

void VPlayerAndroid::onActive(bool active) {
    if (!stream_) return;
    if (active) {
        // Starts the idle time afresh, or the bar could fade on the first frame after the return.
        lastTouchMs_ = nowMs();
        resumeIfWanted();
        startUpdating();
    } else {
        stream_->pause();
        stage().off(event::enterFrame, *this);
    }
}

void VPlayerAndroid::startUpdating() {
    stage().on(event::enterFrame, *this, [this] { update(); });
}

void VPlayerAndroid::update() {
    if (!isFollowing_) return;
    bar_.setTime(stream_->time());
    if (isBarShown_ && nowMs() - lastTouchMs_ > kIdleMs) fadeBar(false);
}

void VPlayerAndroid::startFollowing() {
    isFollowing_ = true;
    lastTouchMs_ = nowMs();
}

void VPlayerAndroid::stopFollowing() {
    isFollowing_ = false;
    // `update` no longer hides the bar from here on, so it stays up while the cartoon is paused or
    // over.
    if (!isBarShown_) showBar();
}

void VPlayerAndroid::showBar() {
    lastTouchMs_ = nowMs();
    fadeBar(true);
}

void VPlayerAndroid::fadeBar(bool shown) {
    // While the bar is hidden the view's children take no touches, so a tap reaches the view and
    // brings the bar back instead of pressing a button that cannot be seen.
    isBarShown_ = view_->touchChildren = shown;
    killTweensOf(*barView_);
    tween(*this, *barView_, kFadeSeconds, {.alpha = shown ? 1 : 0});
    onCtrlBarShow(shown);
}

void VPlayerAndroid::layout(double scale) {
    // With the view at (100, 0) and scale 0.5, the video area 44, 50, 1280, 720 becomes 122, 25,
    // 640, 360 on the screen.
    if (!saved_) return setAreas(kVideoArea, view_->matrix().apply(kVideoArea));
    // The caller has just placed the view for normal size. That place is kept for the way back,
    // and `fillScreen` then covers the screen again.
    saved_->viewAt = view_->position();
    saved_->viewScale = scale;
    bar_.layout();
    fillScreen();
}

void VPlayerAndroid::setFullScreen(bool full) {
    VPlayer::setFullScreen(full);
    vpBg_->alpha = full ? 0 : 1;
    if (full) {
        saved_ = {view_->position(), view_->scaleX, barView_->position(), loading_->position(), loading_->scaleX};
        fillScreen();
    } else if (const std::optional<Layout> normal = std::exchange(saved_, std::nullopt)) {
        skin::place(*view_, normal->viewAt, normal->viewScale);
        barView_->setPosition(normal->barAt);
        skin::place(*loading_, normal->loadingAt, normal->loadingScale);
        layout(normal->viewScale);
    }
}

void VPlayerAndroid::fillScreen() {
    const Rect screen = stage().area();
    const double scale = screen.width / skin::kWidth;
    // At the origin and unscaled, the view's units match the screen's pixels, so the screen's
    // rectangle can serve as the touch area too.
    skin::place(*view_, {}, 1);
    barView_->setPosition({0, screen.height - kBarHeight * scale});
    skin::place(*loading_, screen.center(), scale);
    setAreas(screen, screen.largestInside(videoRatio_));
}

void VPlayerAndroid::setAreas(const Rect& touchArea, const Rect& videoRect) {
    // The plane takes no touches, and the skin paints nothing over it.
    view_->art = art::rectangle(touchArea, {.alpha = 0});
    videoRect_ = videoRect;
    // Over the picture that will show: the plane's, or the view's, which keeps its place in full screen.
    const Rect cover = plane_ && saved_ ? videoRect : kVideoArea;
    skin::place(*poster_, cover.topLeft(), cover.width / kVideoArea.width);
    if (plane_) plane_->setViewport(videoRect);
}

} // namespace wok
