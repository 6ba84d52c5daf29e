#include "platform/display/ForeignPictures.h"

#include "platform/display/Cairo.h"
#include "platform/display/PaintingApart.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <map>
#include <set>

namespace wok {

namespace {

constexpr std::size_t kLargestSvg = 256 << 10;
/// Work is counted in elements drawn; a long attribute counts as one more for every `kBytesPerWork`.
constexpr double kMostWork = 5000;
constexpr double kBytesPerWork = 100;
/// Where an outline crosses itself, filling it costs about the square of its length, and laying out a text about the
/// square of its letters: each counts as the square of how many of these it holds.
constexpr double kOutlineBytesPerSquare = 200;
constexpr double kLettersPerSquare = 20;
/// Dashes cut an outline into as many pieces as its length on the screen holds, which is not known here: a dashed shape
/// counts as this much work, and a dashed path as this much more for every byte of its outline.
constexpr double kDashedShapeWork = 1600;
constexpr double kDashedWorkPerByte = 100;
constexpr int kDeepest = 40;

bool isPlainElement(std::string_view name) {
    static const std::set<std::string_view> plain{
        "svg",    "g",     "defs",   "use",  "symbol",         "title",          "desc",
        "path",   "rect",  "circle", "line", "ellipse",        "polyline",       "polygon",
        "text",   "tspan", "stop",   "mask", "linearGradient", "radialGradient", "clipPath",
        "pattern"};
    return plain.contains(name);
}

bool isIdCharacter(char c) {
    return !g_ascii_isspace(c) && std::string_view("#()'\";,").find(c) == std::string_view::npos;
}

bool mentions(std::string_view text, std::string_view lowerCaseWord) {
    const auto same = [](char inText, char inWord) { return g_ascii_tolower(inText) == inWord; };
    return std::search(text.begin(), text.end(), lowerCaseWord.begin(), lowerCaseWord.end(), same) != text.end();
}

/// An SVG's elements and their references to one another, from which the work of drawing it is reckoned.
class Outline {
public:
    static bool isPlain(std::string_view source) {
        if (source.size() > kLargestSvg) return false;
        Outline outline;
        const GMarkupParser parser{
            .start_element = onStart, .end_element = onEnd, .text = onText, .passthrough = onOther};
        const std::unique_ptr<GMarkupParseContext, Releaser<g_markup_parse_context_free>> context(
            g_markup_parse_context_new(&parser, {}, &outline, nullptr));
        return g_markup_parse_context_parse(context.get(), source.data(), std::ssize(source), nullptr) &&
               g_markup_parse_context_end_parse(context.get(), nullptr) && !outline.refused_ &&
               outline.workOf(0, 0) <= kMostWork;
    }

private:
    struct Element {
        double ownWork = 1;
        double outlineBytes = 0;
        bool isText = false;
        bool dashes = false;
        double letters = 0;
        std::vector<std::size_t> children;
        /// The ids that it draws once, and those that it applies to all that it holds (paints, clips and masks).
        std::vector<std::string> uses;
        std::vector<std::string> applies;
    };

    static void onStart(GMarkupParseContext*, const char* name, const char** keys, const char** values, void* self,
                        GError**) {
        auto& outline = *static_cast<Outline*>(self);
        const std::string_view tag(name);
        outline.refused_ |= !isPlainElement(tag);
        outline.openElement().children.push_back(outline.elements_.size());
        outline.open_.push_back(outline.elements_.size());
        outline.elements_.emplace_back().isText = tag == "text" || tag == "tspan";
        for (; *keys; ++keys, ++values) outline.addAttribute(*keys, *values);
    }
    static void onEnd(GMarkupParseContext*, const char*, void* self, GError**) {
        static_cast<Outline*>(self)->open_.pop_back();
    }
    static void onText(GMarkupParseContext*, const char*, gsize size, void* self, GError**) {
        Element& element = static_cast<Outline*>(self)->openElement();
        if (element.isText) element.letters += static_cast<double>(size);
    }
    /// Entities, style sheets and other encodings would hide elements from this check.
    static void onOther(GMarkupParseContext*, const char* bytes, gsize size, void* self, GError**) {
        const std::string_view text(bytes, size);
        const bool isDeclaration =
            text.starts_with("<?xml ") && (!mentions(text, "encoding") || mentions(text, "utf-8"));
        static_cast<Outline*>(self)->refused_ |= !isDeclaration && !text.starts_with("<!--");
    }

    void addAttribute(std::string_view key, std::string_view value) {
        Element& element = elements_.back();
        element.ownWork += static_cast<double>(value.size()) / kBytesPerWork;
        if (key == "d" || key == "points") element.outlineBytes += static_cast<double>(value.size());
        element.dashes |= key == "stroke-dasharray" || (key == "style" && mentions(value, "dasharray"));
        refused_ |= key == "filter" || (key == "style" && mentions(value, "filter")) || mentions(value, "\\");
        if (key == "id") {
            refused_ |= !std::ranges::all_of(value, isIdCharacter);
            byId_.emplace(value, elements_.size() - 1);
        }
        for (auto at = value.find('#'); at != std::string_view::npos; at = value.find('#', at + 1)) {
            const std::string_view rest = value.substr(at + 1);
            (key.ends_with("href") ? element.uses : element.applies)
                .emplace_back(rest.begin(), std::ranges::find_if_not(rest, isIdCharacter));
        }
    }

    Element& openElement() { return elements_[open_.back()]; }

    /// Dashes pass on to all that an element holds or uses.
    double workOf(std::size_t index, int depth, bool dashed = false) {
        if (depth > kDeepest || ++visits_ > kMostWork) return kMostWork + 1;
        const Element& element = elements_[index];
        dashed |= element.dashes;
        const auto workOfAll = [&](const std::vector<std::string>& ids, bool passedOn) {
            double work = 0;
            for (const std::string& id : ids) {
                const auto found = byId_.find(id);
                if (found != byId_.end()) work += workOf(found->second, depth + 1, passedOn);
            }
            return work;
        };
        const auto squared = [](double x) { return x * x; };
        double work = element.ownWork + element.letters + squared(element.outlineBytes / kOutlineBytesPerSquare) +
                      squared(element.letters / kLettersPerSquare);
        if (dashed && element.children.empty()) work += kDashedShapeWork + kDashedWorkPerByte * element.outlineBytes;
        work += workOfAll(element.uses, dashed);
        for (const std::size_t child : element.children) work += workOf(child, depth + 1, dashed);
        return work * (1 + workOfAll(element.applies, false));
    }

    /// The first stands for the document.
    std::vector<Element> elements_{1};
    std::vector<std::size_t> open_{0};
    std::map<std::string, std::size_t> byId_;
    bool refused_ = false;
    double visits_ = 0;
};

/// Painted apart from the game, at the size that it is shown, whatever the picture says of its own size.
class FromOutside : public Artwork {
public:
    FromOutside(std::string name, std::string bytes, const Rect& bounds)
        : name_(std::move(name)), bytes_(std::move(bytes)), bounds_(bounds) {}

    Rect bounds() const override { return bounds_; }
    bool fromOutside() const override { return true; }
    /// Throws AssetError, now and from then on, if it is given up.
    void paint(_cairo* cr) const override {
        if (givenUp_) throw AssetError(name_ + ": given up before");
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
            pixels = apart::paint(bytes_, whole.width, whole.height, window);
        } catch (const AssetError& fault) {
            givenUp_ = true;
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
    mutable std::atomic<bool> givenUp_ = false;
};

/// As the SVG library reads it from the root element; empty if there is none.
Rect viewBoxOf(const std::string& svg) {
    const GOwned<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr));
    gboolean hasViewBox = false;
    RsvgRectangle box{};
    if (handle)
        rsvg_handle_get_intrinsic_dimensions(handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
    const Rect bounds{box.x, box.y, box.width, box.height};
    return hasViewBox && std::isfinite(box.x + box.y + box.width * box.height) ? bounds : Rect{};
}

/// From the header, if the sides are of a usable size.
Rect sizeOfPng(std::string_view png) {
    constexpr std::size_t kSizeOffset = 16;
    constexpr std::uint32_t kLargestSide = 4096;
    if (png.size() < kSizeOffset + 8) return {};
    const auto side = [png](std::size_t at) {
        std::uint32_t value = 0;
        for (const char byte : png.substr(at, 4)) value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    };
    const std::uint32_t width = side(kSizeOffset);
    const std::uint32_t height = side(kSizeOffset + 4);
    if (width > kLargestSide || height > kLargestSide) return {};
    return {0, 0, static_cast<double>(width), static_cast<double>(height)};
}

} // namespace

Art readForeignPicture(const std::string& name, std::string bytes) {
    const bool isPng = bytes.starts_with("\x89PNG");
    if (!isPng && !Outline::isPlain(bytes)) throw AssetError(name + ": not a PNG, nor a small SVG of plain shapes");
    const Rect bounds = isPng ? sizeOfPng(bytes) : viewBoxOf(bytes);
    if (bounds.empty()) throw AssetError(name + (isPng ? ": not a PNG picture of a usable size" : ": no viewBox"));
    return std::make_shared<FromOutside>(name, std::move(bytes), bounds);
}

} // namespace wok
