#include "platform/display/Artwork.h"

#include "platform/display/Cairo.h"

#include <functional>

namespace wok {

namespace {

constexpr double kLargestTexture = 4096;

class Shape : public Artwork {
public:
    Shape(const Rect& bounds, Fill fill, std::function<void(cairo_t*)> path)
        : bounds_(bounds), fill_(fill), path_(std::move(path)) {}

    Rect bounds() const override { return bounds_; }
    void paint(cairo_t* cr) const override {
        path_(cr);
        setColor(cr, fill_.color, fill_.alpha);
        cairo_fill(cr);
    }

private:
    Rect bounds_;
    Fill fill_;
    std::function<void(cairo_t*)> path_;
};

class PlainRectangle : public Shape {
public:
    PlainRectangle(const Rect& r, Fill fill)
        : Shape(r, fill, [r](cairo_t* cr) { cairo_rectangle(cr, r.x, r.y, r.width, r.height); }), fill_(fill) {}

    bool opaque() const override { return fill_.alpha >= 1; }
    std::optional<Fill> solid() const override { return fill_; }
    bool covers(Point p) const override { return bounds().contains(p); }

private:
    Fill fill_;
};

class Bitmap : public Artwork {
public:
    Bitmap(Pixels pixels, const Rect& area) : pixels_(std::move(pixels)), area_(area) {}

    Rect bounds() const override { return area_; }
    void paint(cairo_t* cr) const override { paintPixels(cr, pixels_, area_); }

private:
    Pixels pixels_;
    Rect area_;
};

class CutOut : public Artwork {
public:
    CutOut(Art whole, std::vector<Point> vertices, Fill rim, double rimWidth)
        : whole_(std::move(whole)), vertices_(std::move(vertices)), bounds_(Rect::around(vertices_)), rim_(rim),
          rimWidth_(rimWidth) {}

    Rect bounds() const override { return bounds_; }
    void paint(cairo_t* cr) const override {
        cairo_save(cr);
        trace(cr);
        cairo_clip(cr);
        cairo_push_group(cr);
        whole_->paint(cr);
        trace(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_set_line_width(cr, 2 * rimWidth_);
        setColor(cr, rim_.color, rim_.alpha);
        cairo_stroke(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        cairo_restore(cr);
    }

private:
    void trace(cairo_t* cr) const {
        for (const Point p : vertices_) cairo_line_to(cr, p.x, p.y);
        cairo_close_path(cr);
    }

    Art whole_;
    std::vector<Point> vertices_;
    Rect bounds_;
    Fill rim_;
    double rimWidth_;
};

} // namespace

Raster Artwork::rasterise(double scale, double blur, outside::Painting* painting) const {
    constexpr double kBlurSpread = 1.5;
    Rect area = bounds().grown(blur * kBlurSpread);
    if (area.empty() || !std::isfinite(area.width * area.height)) return {};
    scale = std::min(scale, (kLargestTexture - 4) / std::max(area.width, area.height));
    // Whole pixels around the origin, with a clear rim so that the edges stay smooth when it turns.
    const double rim = opaque() ? 0 : 1;
    const Point corner{std::floor(area.x * scale) - rim, std::floor(area.y * scale) - rim};
    const Point size = Point{std::ceil(area.right() * scale) + rim, std::ceil(area.bottom() * scale) + rim} - corner;
    if (!(size.x >= 1 && size.y >= 1 && size.x <= kLargestTexture && size.y <= kLargestTexture)) return {};
    if (!opaque()) area = {corner.x / scale, corner.y / scale, size.x / scale, size.y / scale};

    Raster raster{Pixels(static_cast<int>(size.x), static_cast<int>(size.y)), area};
    {
        const Context cr = contextOf(raster.pixels);
        cairo_scale(cr.get(), size.x / area.width, size.y / area.height);
        cairo_translate(cr.get(), -area.x, -area.y);
        if (painting) paintApart(cr.get(), *painting);
        else paint(cr.get());
    }
    raster.pixels.blur(static_cast<int>(std::lround(blur * scale)));
    return raster;
}

namespace {

/// A coarse picture is enough for a finger.
constexpr double kCoverageScale = 0.25;

} // namespace

Artwork::Coverage::Coverage(const Raster& raster) : area(raster.area) {
    const Pixels& pixels = raster.pixels;
    if (pixels.width == 0) return;
    const double scale = pixels.width / area.width;
    const int step = std::max(1, static_cast<int>(scale / kCoverageScale));
    cellsPerUnit = scale / step;
    width = (pixels.width + step - 1) / step;
    height = (pixels.height + step - 1) / step;
    // A cell counts as painted where any of its pixels is, as in a raster at the cells' own scale.
    alpha.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < pixels.height; ++y) {
        std::uint8_t* cell = &alpha[static_cast<std::size_t>(y / step) * width];
        for (int x = 0; x < pixels.width; ++cell) {
            for (const int end = std::min(x + step, pixels.width); x < end; ++x) {
                *cell = std::max(*cell, static_cast<std::uint8_t>(pixels.at(x, y) >> 24));
            }
        }
    }
}

bool Artwork::Coverage::covers(Point p) const {
    constexpr std::uint8_t kFaintestAlpha = 8;
    const double x = (p.x - area.x) * cellsPerUnit;
    const double y = (p.y - area.y) * cellsPerUnit;
    if (!(x >= 0 && y >= 0 && x < width && y < height)) return false;
    return alpha[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)] >= kFaintestAlpha;
}

bool Artwork::covers(Point p) const {
    if (!bounds().contains(p)) return false;
    if (opaque()) return true;
    std::shared_ptr<const Coverage> coverage = knownCoverage();
    // What came from outside is never painted for a touch: until a worker has painted it, it takes none.
    if (!coverage && fromOutside()) return false;
    if (!coverage) coverage = keepCoverage(std::make_shared<const Coverage>(rasterise(kCoverageScale)));
    return coverage->covers(p);
}

void Artwork::learnCoverage(const Raster& raster) const {
    if (opaque() || raster.pixels.width == 0) return;
    // What came from outside is painted only at the size that it shows, which may be far below its own.
    const double scale = raster.pixels.width / raster.area.width;
    if (!fromOutside() && scale < kCoverageScale) return;
    const std::shared_ptr<const Coverage> known = knownCoverage();
    if (known && (!fromOutside() || known->cellsPerUnit >= std::min(scale, kCoverageScale))) return;
    const auto made = std::make_shared<const Coverage>(raster);
    const std::lock_guard lock(coverageMutex_);
    if (!coverage_ || coverage_->cellsPerUnit < made->cellsPerUnit) coverage_ = made;
}

std::shared_ptr<const Artwork::Coverage> Artwork::knownCoverage() const {
    const std::lock_guard lock(coverageMutex_);
    return coverage_;
}

std::shared_ptr<const Artwork::Coverage> Artwork::keepCoverage(std::shared_ptr<const Coverage> made) const {
    const std::lock_guard lock(coverageMutex_);
    if (!coverage_) coverage_ = std::move(made);
    return coverage_;
}

namespace {

/// Channels that differ by no more than this show as one colour along an edge.
constexpr int kAlikeChannels = 3;

Rgb unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) return 0;
    const auto channel = [&](int shift) { return std::min(255U, ((pixel >> shift) & 0xFF) * 255 / alpha) << shift; };
    return channel(16) | channel(8) | channel(0);
}

bool alike(Rgb a, Rgb b) {
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) <=
               kAlikeChannels;
    });
}

/// The runs of one colour along a strip one unit deep, at a pixel a unit.
std::vector<Edges::Run> runsAlong(const Artwork& art, const Rect& strip) {
    Pixels pixels(static_cast<int>(std::ceil(strip.width)), static_cast<int>(std::ceil(strip.height)));
    {
        const Context cr = contextOf(pixels);
        cairo_translate(cr.get(), -strip.x, -strip.y);
        art.paint(cr.get());
    }
    // One row or one column: either way the pixels follow the edge.
    std::vector<Edges::Run> runs;
    for (std::size_t i = 0; i < pixels.data.size(); ++i) {
        const Rgb color = unpremultiplied(pixels.data[i]);
        const double at = static_cast<double>(i);
        if (runs.empty() || !alike(runs.back().color, color)) runs.push_back({at, at + 1, color});
        else runs.back().to = at + 1;
    }
    if (!runs.empty()) runs.back().to = std::max(strip.width, strip.height);
    return runs;
}

} // namespace

const Edges& Artwork::edges() const {
    std::call_once(edgesPainted_, [this] {
        const Rect b = bounds();
        edges_ = {.left = runsAlong(*this, {b.x, b.y, 1, b.height}),
                  .right = runsAlong(*this, {b.right() - 1, b.y, 1, b.height}),
                  .top = runsAlong(*this, {b.x, b.y, b.width, 1}),
                  .bottom = runsAlong(*this, {b.x, b.bottom() - 1, b.width, 1})};
    });
    return edges_;
}

Art art::rectangle(const Rect& rect, Fill fill, double cornerRadius) {
    if (cornerRadius <= 0) return std::make_shared<PlainRectangle>(rect, fill);
    const double radius = std::min({cornerRadius, rect.width / 2, rect.height / 2});
    return std::make_shared<Shape>(rect, fill, [core = rect.grown(-radius), radius](cairo_t* cr) {
        double angle = 0;
        for (const Point centre :
             {core.bottomRight(), Point{core.x, core.bottom()}, core.topLeft(), Point{core.right(), core.y}}) {
            cairo_arc(cr, centre.x, centre.y, radius, toRadians(angle), toRadians(angle + 90));
            angle += 90;
        }
    });
}

Art art::circle(double radius, Fill fill) { return rectangle(Rect{}.grown(radius), fill, radius); }

Art art::polygon(std::vector<Point> vertices, Fill fill) {
    const Rect box = Rect::around(vertices);
    return std::make_shared<Shape>(box, fill, [vertices = std::move(vertices)](cairo_t* cr) {
        for (const Point p : vertices) cairo_line_to(cr, p.x, p.y);
    });
}

Art art::cutOut(Art whole, std::vector<Point> vertices, Fill rim, double rimWidth) {
    return std::make_shared<CutOut>(std::move(whole), std::move(vertices), rim, rimWidth);
}

Art art::bitmap(Pixels pixels, const Rect& area) { return std::make_shared<Bitmap>(std::move(pixels), area); }

} // namespace wok
