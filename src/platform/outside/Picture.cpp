#include "platform/outside/Picture.h"

#include "platform/display/Cairo.h"
#include "platform/display/PngHeader.h"
#include "platform/outside/Painters.h"
#include "platform/outside/PlainSvg.h"

namespace wok::outside {

namespace {

/// A size that a picture claims is only a shape: the longer side is brought within these.
constexpr double kShortestSide = 1;
constexpr double kLongestSide = 4096;

/// Painted apart from the game, at the size that it is shown, whatever the picture says of its own size.
class FromOutside : public Artwork {
public:
    FromOutside(std::string name, std::string bytes, const Rect& bounds)
        : name_(std::move(name)), bytes_(std::move(bytes)), bounds_(bounds) {}

    Rect bounds() const override { return bounds_; }
    bool fromOutside() const override { return true; }
    /// Where nobody looks at the painting's time, its painter's own limits end it.
    void paint(_cairo* cr) const override {
        Painting painting;
        paintApart(cr, painting);
    }
    /// Throws AssetError if it is given up.
    void paintApart(_cairo* cr, Painting& painting) const override {
        // Only the part within the clip, at the scale of the device.
        double x = bounds_.x;
        double y = bounds_.y;
        double width = bounds_.width;
        double height = bounds_.height;
        cairo_user_to_device(cr, &x, &y);
        cairo_user_to_device_distance(cr, &width, &height);
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
        cairo_clip_extents(cr, &left, &top, &right, &bottom);
        cairo_user_to_device(cr, &left, &top);
        cairo_user_to_device(cr, &right, &bottom);
        const Rect whole = Rect::spanning({x, y}, {x + width, y + height});
        const Rect shown = whole.intersection(Rect::spanning({left, top}, {right, bottom}));
        if (shown.empty()) return;
        const Point corner{std::floor(shown.x - whole.x), std::floor(shown.y - whole.y)};
        const painter::Window window{static_cast<std::int32_t>(corner.x), static_cast<std::int32_t>(corner.y),
                                     static_cast<std::int32_t>(std::ceil(shown.right() - whole.x) - corner.x),
                                     static_cast<std::int32_t>(std::ceil(shown.bottom() - whole.y) - corner.y)};
        Pixels pixels;
        try {
            pixels = outside::paint(bytes_, whole.width, whole.height, window, painting);
        } catch (const AssetError& fault) {
            throw AssetError(name_ + ": " + fault.what());
        }
        const Point unitsPerPixel{bounds_.width / whole.width, bounds_.height / whole.height};
        paintPixels(cr, pixels,
                    {bounds_.x + window.x * unitsPerPixel.x, bounds_.y + window.y * unitsPerPixel.y,
                     window.width * unitsPerPixel.x, window.height * unitsPerPixel.y});
    }

private:
    std::string name_;
    std::string bytes_;
    Rect bounds_;
};

/// Empty if it has no area.
Rect usable(const painter::Box& box) {
    const double longest = std::max(box.width, box.height);
    if (!(box.width > 0 && box.height > 0 && std::isfinite(box.x + box.y + longest))) return {};
    const double scale = std::clamp(longest, kShortestSide, kLongestSide) / longest;
    const Rect bounds{box.x * scale, box.y * scale, box.width * scale, box.height * scale};
    return std::isfinite(bounds.x + bounds.y) && bounds.width > 0 && bounds.height > 0 ? bounds : Rect{};
}

/// From the painter, which ends at once if `stop` is requested.
painter::Box viewBoxOf(std::string_view svg, const std::stop_token& stop) {
    Painting painting;
    const std::stop_callback ending(stop, [&painting] { painting.giveUp("the game is ending"); });
    try {
        return measure(svg, painting);
    } catch (const AssetError&) {
        if (painting.givenUp()) throw;
        return {};
    }
}

} // namespace

Art picture(const std::string& name, std::string bytes, const std::stop_token& stop) {
    const bool isPng = bytes.starts_with("\x89PNG");
    if (!isPng && !isPlainSvg(bytes)) throw AssetError(name + ": not a PNG, nor a small SVG of plain shapes");
    painter::Box box;
    if (const std::optional<PngSize> size = isPng ? pngSizeOf(bytes) : std::nullopt) {
        box = {0, 0, static_cast<double>(size->width), static_cast<double>(size->height)};
    } else if (!isPng) {
        try {
            box = viewBoxOf(bytes, stop);
        } catch (const AssetError& fault) {
            throw AssetError(name + ": " + fault.what());
        }
    }
    const Rect bounds = usable(box);
    if (bounds.empty()) throw AssetError(name + (isPng ? ": not a PNG picture of a usable size" : ": no viewBox"));
    return std::make_shared<FromOutside>(name, std::move(bytes), bounds);
}

} // namespace wok::outside
