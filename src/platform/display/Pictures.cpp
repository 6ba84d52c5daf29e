// Artworks read from SVG and PNG files.
#include "platform/display/Artwork.h"
#include "platform/display/Cairo.h"
#include "platform/display/PngHeader.h"

#include <librsvg/rsvg.h>

#include <sstream>

namespace wok {

namespace {

// A view into `source`, from "<svg" up to but without the next ">", or to the end of the text if
// there is none. It is valid only while that text stays in place.
std::string_view rootTag(std::string_view source) {
    const auto start = source.find("<svg");
    if (start == std::string_view::npos) return {};
    return source.substr(start, source.find('>', start) - start);
}

std::optional<Rect> viewBoxOf(std::string_view tag) {
    constexpr std::string_view kAttribute = "viewBox=";
    const auto start = tag.find(kAttribute);
    if (start == std::string_view::npos || start + kAttribute.size() >= tag.size()) return std::nullopt;
    // The extra 1 skips the opening quote, of either kind, and the check above keeps the start
    // within the tag. From viewBox="0,0,40,30" this leaves 0 0 40 30 once the commas are replaced,
    // and reading stops after the fourth number, before the closing quote.
    std::string numbers(tag.substr(start + kAttribute.size() + 1));
    std::ranges::replace(numbers, ',', ' ');
    Rect box;
    if (!(std::istringstream(numbers) >> box.x >> box.y >> box.width >> box.height) || box.empty()) return std::nullopt;
    return box;
}

/// librsvg follows no path that leaves the picture's folder, so pictures are read as if they lay at the top of theirs.
void dropClimbing(std::string& source) {
    constexpr std::string_view kHref = "href=\"";
    // Turns href="../../art/a.png" into href="art/a.png", and finds xlink:href as well, since that
    // ends in the same text.
    for (auto at = source.find(kHref); at != std::string::npos; at = source.find(kHref, at)) {
        at += kHref.size();
        while (source.compare(at, 3, "../") == 0) source.erase(at, 3);
    }
}

/// Keeps only the text: logic needs no more than the bounds, and each painting thread parses its own copy.
class Svg : public Artwork {
public:
    Svg(std::string source, std::filesystem::path folder, const Rect& box, bool opaque, bool backdrop)
        : source_(std::move(source)), folder_(std::move(folder)), box_(box), opaque_(opaque), backdrop_(backdrop) {
        if (!folder_.empty()) dropClimbing(source_);
    }

    Rect bounds() const override { return box_; }
    bool opaque() const override { return opaque_; }
    bool backdrop() const override { return backdrop_; }

    void paint(cairo_t* cr) const override {
        const GOwned<RsvgHandle> handle = parse();
        // The viewport is the viewBox itself, so a unit of the picture is a unit of `cr`. If
        // parsing fails, nothing is drawn.
        const RsvgRectangle viewport{box_.x, box_.y, box_.width, box_.height};
        if (handle) rsvg_handle_render_document(handle.get(), cr, &viewport, nullptr);
    }

    GOwned<RsvgHandle> parse() const {
        // The stream borrows the text without copying it, which holds because the handle is read
        // to its end before this returns.
        const GOwned<GInputStream> stream(
            g_memory_input_stream_new_from_data(source_.data(), std::ssize(source_), nullptr));
        // The file need not exist: its name only gives relative links a folder to start from.
        // Without a folder there is no base to resolve them against.
        const GOwned<GFile> base(folder_.empty() ? nullptr : g_file_new_for_path((folder_ / "picture.svg").c_str()));
        return GOwned<RsvgHandle>(
            rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, nullptr));
    }

private:
    std::string source_;
    std::filesystem::path folder_;
    Rect box_;
    bool opaque_;
    bool backdrop_;
};

} // namespace

Art art::svg(const std::string& name, std::string source, const std::filesystem::path& folder) {
    const std::string_view tag = rootTag(source);
    const std::optional<Rect> box = viewBoxOf(tag);
    if (!box) throw AssetError(name + ": the picture has no viewBox");
    // `tag` looks into `source`, so these must be asked before the text moves. Inside the call
    // below that still holds: std::move only passes a reference, and the text moves in Svg's
    // constructor, after the arguments have been worked out.
    const auto says = [tag](std::string_view attribute) { return tag.find(attribute) != std::string_view::npos; };
    auto picture = std::make_shared<Svg>(std::move(source), folder, *box, says("data-opaque=\"true\""),
                                         says("data-backdrop=\"true\""));
    // Our own pictures are checked by the tests; parsing them here would cost start-up time.
    if (folder.empty() && !picture->parse()) throw AssetError(name + ": not an SVG picture");
    return picture;
}

Art art::png(const std::string& name, std::string_view bytes) {
    // A small file may claim a huge picture.
    const Surface image(pngSizeOf(bytes) ? cairo_image_surface_create_from_png_stream(readFromText, &bytes) : nullptr);
    // Null means that the header was refused. Cairo reports its own failures through a surface
    // with an error status, so both are checked.
    if (!image || cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) {
        throw AssetError(name + ": not a PNG picture of a usable size");
    }
    Pixels pixels(cairo_image_surface_get_width(image.get()), cairo_image_surface_get_height(image.get()));
    const Rect area{0, 0, static_cast<double>(pixels.width), static_cast<double>(pixels.height)};
    {
        // Drawing the image over brings whatever format cairo decoded into the one layout of
        // Pixels. The block ends the context before the pixels are moved away.
        const Context cr = contextOf(pixels);
        cairo_set_source_surface(cr.get(), image.get(), 0, 0);
        cairo_paint(cr.get());
    }
    return bitmap(std::move(pixels), area);
}

} // namespace wok
