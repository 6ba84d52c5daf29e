/*
 * Keeps a host node's artwork in step with the latest picture, its shape and the viewport: each
 * setter stores its part and calls `update`, which builds a new artwork or takes the old one away.
 */
#include "platform/video/VideoSurface.h"

#include "platform/Runtime.h"
#include "platform/display/Cairo.h"

namespace wok {

namespace {

// Shares its pixels with the surface, so a change of viewport lays out the same picture anew
// without a copy.
class VideoPicture : public Artwork {
public:
    VideoPicture(std::shared_ptr<const Pixels> pixels, const Rect& area) : pixels_(std::move(pixels)), area_(area) {}

    Rect bounds() const override { return area_; }
    void paint(cairo_t* cr) const override { paintPixels(cr, *pixels_, area_); }
    bool opaque() const override { return true; }
    const Pixels* videoFrame() const override { return pixels_.get(); }

private:
    std::shared_ptr<const Pixels> pixels_;
    Rect area_;
};

/// The stage's own artwork is drawn beneath all its children.
struct VideoPlane : Service<VideoPlane> {
    VideoSurface surface{stage()};
};

} // namespace

void VideoSurface::setViewport(const Rect& viewport) {
    viewport_ = viewport;
    update();
}

void VideoSurface::show(Pixels pixels, double ratio) {
    pixels_ = std::make_shared<const Pixels>(std::move(pixels));
    ratio_ = ratio;
    update();
}

void VideoSurface::clear() {
    pixels_.reset();
    update();
}

void VideoSurface::update() {
    // A ratio of 2 in a viewport of 800 by 600 gives an area of 800 by 400.
    host_.art = pixels_ ? std::make_shared<VideoPicture>(pixels_, viewport_.largestInside(ratio_)) : nullptr;
}

void onVideoAvailability(const Owner& owner, std::function<void(VideoSurface*)> notice) {
    delay(owner, 0, [notice = std::move(notice)] {
        notice(runtime().device().hasVideoPlane ? &VideoPlane::getInstance().surface : nullptr);
    });
}

} // namespace wok
