// Where a stream's pictures show: on the video plane beneath the display tree, or in a node within it.
#pragma once

#include "platform/display/Node.h"

namespace wok {

/// Shows each picture as the artwork of a node, as large as fits the viewport.
class VideoSurface {
public:
    explicit VideoSurface(Node& host) : host_(host) {}

    /// In the host's coordinates.
    const Rect& viewport() const { return viewport_; }
    void setViewport(const Rect& viewport);
    /// `ratio` is the shown width over the shown height.
    void show(Pixels pixels, double ratio);
    void clear();

private:
    void update();

    Node& host_;
    Rect viewport_;
    std::shared_ptr<const Pixels> pixels_;
    double ratio_ = 1;
};

/// The video display object.
class Video : public Node {
public:
    Video(double width, double height) { surface.setViewport({0, 0, width, height}); }

    VideoSurface surface{*this};
};

/// Calls back once, on the next frame, with the video plane, or with null if the device has none. The plane's viewport
/// is in the stage's pixels.
void onVideoAvailability(const Owner& owner, std::function<void(VideoSurface* plane)> notice);

} // namespace wok
