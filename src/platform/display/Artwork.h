// What a node shows: a picture, a shape, a text or a bitmap. Artworks never change, so nodes share them, any thread may
// rasterise them, and the screen keeps their textures.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/Pixels.h"

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

struct _cairo; // NOLINT(bugprone-reserved-identifier): cairo's own name for its context

namespace wok {

namespace outside {
class Painting;
}

/// A picture, clip or named child is missing or broken; the message says which and where.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Fill {
    Rgb color = 0;
    double alpha = 1;
};

/// The colours along the four edges of a backdrop, in runs of one colour: along the left and right edges from the top,
/// along the top and bottom edges from the left, in units from the bounds' corner.
struct Edges {
    struct Run {
        double from = 0;
        double to = 0;
        Rgb color = 0;
    };
    std::vector<Run> left, right, top, bottom;
};

/// An artwork as pixels, which cover `area` of the artwork's coordinates.
struct Raster {
    Pixels pixels;
    Rect area;
};

class Artwork {
public:
    virtual ~Artwork() = default;

    virtual Rect bounds() const = 0;
    virtual void paint(_cairo* cr) const = 0;
    /// For what came from outside: painted as `painting` allows, which can give it up.
    virtual void paintApart(_cairo* cr, outside::Painting& /*painting*/) const { paint(cr); }
    /// Whether it hides everything behind its bounds.
    virtual bool opaque() const { return false; }
    /// Set for a plain rectangle, which needs no texture.
    virtual std::optional<Fill> solid() const { return std::nullopt; }
    /// Set for one picture of a video, which is shown once: its pixels are stretched over the bounds as they are.
    virtual const Pixels* videoFrame() const { return nullptr; }
    /// Set for what came from outside, whose time to paint is only estimated: nobody waits for it.
    virtual bool fromOutside() const { return false; }
    /// Set for a scene's background: wherever the screen reaches past its bounds, its edges are drawn straight out.
    virtual bool backdrop() const { return false; }
    /// Painted on the first call. Any thread.
    const Edges& edges() const;
    /// Whether something is painted at the point. The first call paints the artwork, unless `learnCoverage` came
    /// first or it came from outside: that covers nothing until a worker has painted it.
    virtual bool covers(Point p) const;
    /// Takes what `covers` needs from an unblurred raster of the whole artwork that was made for another use, so that
    /// a touch need not wait for painting: one from outside at any scale that it is painted, the finest once. Any
    /// thread.
    void learnCoverage(const Raster& raster) const;

    /// At `scale` pixels per unit, or as near as the largest texture allows; `blur` is in units. What came from
    /// outside is painted as `painting` allows, if there is one.
    Raster rasterise(double scale, double blur = 0, outside::Painting* painting = nullptr) const;

private:
    /// The alpha of a coarse raster.
    struct Coverage {
        explicit Coverage(const Raster& raster);
        bool covers(Point p) const;

        int width = 0;
        int height = 0;
        Rect area;
        double cellsPerUnit = 0;
        std::vector<std::uint8_t> alpha;
    };

    std::shared_ptr<const Coverage> knownCoverage() const;
    /// The one that was there first, or else `made`.
    std::shared_ptr<const Coverage> keepCoverage(std::shared_ptr<const Coverage> made) const;

    mutable std::mutex coverageMutex_;
    mutable std::shared_ptr<const Coverage> coverage_;
    mutable std::once_flag edgesPainted_;
    mutable Edges edges_;
};

using Art = std::shared_ptr<const Artwork>;

enum class Align { Left, Center, Right };

/// A text's origin is at its middle height, and at its left end, middle or right end as `align` says.
struct TextStyle {
    double size = 48;
    Rgb color = 0x4A2A1E;
    Rgb outlineColor = kWhite;
    double outlineWidth = 0;
    /// Lines wrap at this width; 0 for no wrapping.
    double width = 0;
    Align align = Align::Center;
};

namespace art {

/// With alpha 0 it draws nothing, but has bounds and takes touches.
Art rectangle(const Rect& rect, Fill fill, double cornerRadius = 0);
/// Centred on the origin.
Art circle(double radius, Fill fill);
Art polygon(std::vector<Point> vertices, Fill fill);
Art text(const std::string& text, const TextStyle& style);
/// The part of `whole` that lies inside the polygon. It becomes one texture, so it costs less to draw than a mask.
/// What is painted within `rimWidth` of the polygon's edge is tinged with `rim`.
Art cutOut(Art whole, std::vector<Point> vertices, Fill rim = {}, double rimWidth = 0);
/// The pixels stretched over `area`.
Art bitmap(Pixels pixels, const Rect& area);

/// An SVG picture whose bounds are its viewBox. It may use pieces of the pictures under `folder`; with no folder it can
/// refer to no file and no address. Throws AssetError naming `name`.
Art svg(const std::string& name, std::string source, const std::filesystem::path& folder = {});
/// A PNG picture, one unit per pixel with the origin at its top left. Throws AssetError naming `name`.
Art png(const std::string& name, std::string_view bytes);

} // namespace art

} // namespace wok
