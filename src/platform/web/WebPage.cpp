/*
 * Fetches a page, lays it out with litehtml and cuts it into bands ready to paint. The library
 * calls back into the Typesetter, which fetches style sheets and pictures, measures text and,
 * while the document is drawn, records texts, boxes and pictures as marks instead of painting
 * them. The marks are then shared out to the bands, which keep their own copies and so outlive the
 * typesetter. Limits on files, tags and layouts bound the work that a page can cause.
 */
#include "platform/web/WebPage.h"

#include "platform/display/Cairo.h"
#include "platform/net/Connection.h"
#include "platform/outside/Painting.h"
#include "platform/outside/Picture.h"

#include <litehtml/litehtml.h>

namespace wok {

namespace {

namespace html = litehtml;

constexpr std::size_t kLargestFile = 512 << 10;
// Style sheets and pictures together; the page itself is not counted.
constexpr int kMostFiles = 32;
/// Layout recurses as deeply as the elements nest.
constexpr int kMostTags = 2000;
/// Layout cannot be broken off, so the exit would wait for it.
constexpr double kMostLayouts = 100000;
// Caps the page's height and a picture's sides, so there are at most 112 bands: 20000 / 180 is
// 111.1.
constexpr double kTallest = 20000;
constexpr int kScreenHeight = 540;
constexpr double kBandHeight = 180;
constexpr int kFontSize = 16;

// An element not named here flows inline. Without the second rule the text of scripts and style
// sheets would show on the page.
constexpr const char* kBaseStyle = R"(
html, body, div, p, h1, h2, h3, h4, ul, ol, header, footer, main, nav, section, article, hr, br { display: block }
head, title, meta, link, style, script { display: none }
body { margin: 8px }  p, ul, ol { margin: 1em 0 }  ul, ol { padding-left: 40px }  li { display: list-item }
h1 { font-size: 2em; margin: .67em 0 }  h2 { font-size: 1.5em; margin: .83em 0 }  h3 { font-size: 1.17em }
a { color: #3B7BC8; text-decoration: underline }  img { display: inline-block }  hr { border-top: 1px solid }
table { display: table }  tbody, thead { display: table-row-group }  tr { display: table-row }
td, th { display: table-cell }
)";

/// Something drawn on the page: an artwork stretched over a box.
struct Mark {
    Art art;
    Rect box;
};

// Works in the page's coordinates, so a mark needs no shift, and one that crosses an edge goes
// into both bands.
class Band : public Artwork {
public:
    Band(const Rect& area, const std::vector<Mark>& marks) : area_(area) {
        std::ranges::copy_if(marks, std::back_inserter(marks_), [&](const Mark& m) { return m.box.intersects(area); });
    }

    Rect bounds() const override { return area_; }
    // Relies on the paper, the first mark, which reaches under the whole band.
    bool opaque() const override { return true; }
    bool fromOutside() const override { return true; }
    void paint(cairo_t* cr) const override {
        outside::Painting painting;
        paintApart(cr, painting);
    }
    void paintApart(cairo_t* cr, outside::Painting& painting) const override {
        for (const auto& [art, box] : marks_) {
            const Rect own = art->bounds();
            cairo_save(cr);
            cairo_translate(cr, box.x, box.y);
            cairo_scale(cr, box.width / own.width, box.height / own.height);
            // Cairo applies the last of these calls first: the artwork's corner goes to the
            // origin, is stretched, then moved to the box. Artwork 200 wide in a box 100 wide is
            // scaled by 0.5.
            cairo_translate(cr, -own.x, -own.y);
            // A picture from outside that is given up leaves only its own box empty.
            try {
                art->paintApart(cr, painting);
            } catch (const AssetError&) {
            }
            // Also reached after a caught error, so the next mark starts from the band's own
            // matrix.
            cairo_restore(cr);
        }
    }

private:
    Rect area_;
    std::vector<Mark> marks_;
};

Rect rectOf(const html::position& p) { return {1.0 * p.x, 1.0 * p.y, 1.0 * p.width, 1.0 * p.height}; }
Rgb rgbOf(const html::web_color& c) { return static_cast<Rgb>(c.red << 16 | c.green << 8 | c.blue); }

/// What the layout engine measures with, fetches through and draws on. All text is in the game's one typeface.
class Typesetter final : public html::document_container {
public:
    Typesetter(Connection& connection, std::string address) : connection_(connection), address_(std::move(address)) {}

    std::vector<Mark> marks;
    Rgb background = kWhite;

    html::uint_ptr create_font(const char*, int size, int, html::font_style, unsigned decoration,
                               html::font_metrics* metrics) override {
        // Face, weight and slant are ignored. The metrics come from the size alone: 16 gives
        // ascent 16, descent 4, height 20 and x-height 8.
        size = std::clamp(size, 1, kScreenHeight);
        metrics->ascent = size;
        metrics->descent = size / 4;
        metrics->height = metrics->ascent + metrics->descent;
        metrics->x_height = size / 2;
        fonts_.push_back({1.0 * size, (decoration & html::font_decoration_underline) != 0});
        // A handle is the index plus one, so it is never 0, and lookups subtract one.
        return fonts_.size();
    }
    int text_width(const char* text, html::uint_ptr font) override {
        // Measures the same lettering that draw_text places, so that layout and drawing agree.
        return static_cast<int>(lettering(text, font, 0)->bounds().width);
    }
    void draw_text(html::uint_ptr, const char* text, html::uint_ptr font, html::web_color color,
                   const html::position& position) override {
        const Rect line = rectOf(position);
        const Art words = lettering(text, font, rgbOf(color));
        marks.push_back({words, Matrix::translation({line.x, line.center().y}).apply(words->bounds())});
        if (fonts_.at(font - 1).underlined) fill({line.x, line.bottom() - 1, line.width, 1}, color);
    }
    void draw_list_marker(html::uint_ptr, const html::list_marker& marker) override {
        fill(rectOf(marker.pos), marker.color, marker.pos.width);
    }
    void draw_background(html::uint_ptr, const html::background_paint& paint) override {
        // The root's colour is kept for the whole page and fills the paper beneath the other marks
        // once drawing is over.
        if (paint.is_root && paint.color.alpha > 0) background = rgbOf(paint.color);
        else fill(rectOf(paint.clip_box), paint.color, paint.border_radius.top_left_x);
        // Image elements are drawn through here too. The picture is placed once, at the given
        // position, with no repeats.
        if (const Art& picture = pictures_[paint.image]) {
            const html::size size = paint.image_size;
            marks.push_back({picture, rectOf({paint.position_x, paint.position_y, size.width, size.height})});
        }
    }
    void draw_borders(html::uint_ptr, const html::borders& edges, const html::position& p, bool) override {
        const auto edge = [this](const html::border& border, const html::position& where) {
            // None and hidden come first in the enumeration; every other style, dotted and dashed
            // too, is drawn as a solid bar.
            if (border.style > html::border_style_hidden) fill(rectOf(where), border.color);
        };
        edge(edges.top, {p.x, p.y, p.width, edges.top.width});
        edge(edges.bottom, {p.x, p.bottom() - edges.bottom.width, p.width, edges.bottom.width});
        edge(edges.left, {p.x, p.y, edges.left.width, p.height});
        edge(edges.right, {p.right() - edges.right.width, p.y, edges.right.width, p.height});
    }

    void load_image(const char* source, const char*, bool) override {
        // A picture used twice is fetched once. The lookup itself leaves a null entry, which
        // counts as no picture.
        if (pictures_[source]) return;
        try {
            pictures_[source] = outside::picture(source, fetch(source), connection_.stopToken());
        } catch (const AssetError&) {
            pictures_.erase(source);
        }
    }
    void get_image_size(const char* source, const char*, html::size& size) override {
        const Rect box = pictures_[source] ? pictures_[source]->bounds() : Rect{};
        // Bounded before the conversion, as a double too large for an int has no defined result. A
        // missing picture is 0 by 0.
        size.width = static_cast<int>(std::min(box.width, kTallest));
        size.height = static_cast<int>(std::min(box.height, kTallest));
    }
    void import_css(std::string& text, const std::string& source, std::string&) override { text = fetch(source); }

    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return kFontSize; }
    const char* get_default_font_name() const override { return "sans-serif"; }
    void get_client_rect(html::position& client) const override { client = {0, 0, WebPage::kWidth, kScreenHeight}; }
    void get_media_features(html::media_features& media) const override {
        media.type = html::media_type_screen;
        media.width = media.device_width = WebPage::kWidth;
        media.height = media.device_height = kScreenHeight;
    }

    // What a page that is drawn once has no use for.
    void delete_font(html::uint_ptr) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const html::document::ptr&, const html::element::ptr&) override {}
    void on_anchor_click(const char*, const html::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, html::text_transform) override {}
    void set_clip(const html::position&, const html::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}
    html::element::ptr create_element(const char*, const html::string_map&, const html::document::ptr&) override {
        // Null lets the library make its own element for the tag.
        return nullptr;
    }

private:
    struct Font {
        double size;
        bool underlined;
    };

    Art lettering(const char* text, html::uint_ptr font, Rgb color) const {
        return art::text(text, {.size = fonts_.at(font - 1).size, .color = color, .align = Align::Left});
    }
    void fill(const Rect& box, const html::web_color& color, double radius = 0) {
        if (color.alpha > 0) marks.push_back({art::rectangle(box, {rgbOf(color), color.alpha / 255.0}, radius), box});
    }
    /// Empty if it cannot be had.
    std::string fetch(const std::string& reference) {
        try {
            // Failed attempts count too, and past the limit nothing more is asked of the
            // connection. Only HttpError is caught here.
            return ++fetched_ > kMostFiles ? "" : connection_.get(resolveAddress(address_, reference), kLargestFile);
        } catch (const HttpError&) {
            return "";
        }
    }

    Connection& connection_;
    std::string address_;
    std::vector<Font> fonts_;
    std::map<std::string, Art> pictures_;
    int fetched_ = 0;
};

/// How many elements are laid out: a box that shrinks to fit lays out all that it holds twice.
double layoutsOf(const html::element& element) {
    // A leaf counts 1. A cell around it gives 2 * (1 + 1) = 4, and a cell around that 2 * (1 + 4)
    // = 10, so nested cells grow the count exponentially though the elements are few.
    double count = 1;
    for (int i = 0; i < static_cast<int>(element.get_children_count()); ++i) count += layoutsOf(*element.get_child(i));
    const html::style_display display = element.get_display();
    const bool shrinks = display == html::display_table_cell || display == html::display_inline_block ||
                         element.get_float() != html::float_none ||
                         element.get_element_position() >= html::element_position_absolute;
    return shrinks ? 2 * count : count;
}

/// A link that flows with the text has no box of its own, only those of its words and pictures.
void addLink(std::vector<WebPage::Link>& links, const html::element& element, const std::string& address) {
    html::position box = element.get_placement();
    // The placement is the content box alone, so the padding is added to let a tap there count as
    // well.
    box += element.get_paddings();
    links.push_back({rectOf(box), address});
    for (int i = 0; i < static_cast<int>(element.get_children_count()); ++i)
        addLink(links, *element.get_child(i), address);
}

} // namespace

WebPage WebPage::fetch(Connection& connection, const std::string& address) {
    const std::string source = connection.get(address, kLargestFile);
    // A cheap bound on nesting, taken before the parser runs; closing tags count too.
    if (std::ranges::count(source, '<') > kMostTags) throw std::runtime_error("the page is too long");

    Typesetter typesetter(connection, address);
    html::context context;
    context.load_master_stylesheet(kBaseStyle);
    // Style sheets and pictures are fetched in here. The document keeps pointers to the typesetter
    // and the context, so it is declared after them and destroyed first.
    const html::document::ptr document = html::document::createFromUTF8(source.c_str(), &typesetter, &context);
    if (!document->root()) throw std::runtime_error("the page is empty");
    if (layoutsOf(*document->root()) > kMostLayouts) throw std::runtime_error("the page is too intricate");
    document->render(kWidth);
    WebPage page{.height = std::clamp<double>(document->height(), 0, kTallest)};
    const html::position whole(0, 0, kWidth, static_cast<int>(page.height));
    // Must follow render, which sets the positions, and come before the bands, which copy the
    // marks.
    document->draw(0, 0, 0, &whole);

    page.background = typesetter.background;
    // The last band can reach below the page: at a height of 400 it spans 360 to 540, and the
    // paper, 580 high, still covers it.
    const Rect paper{0, 0, kWidth, page.height + kBandHeight};
    typesetter.marks.insert(typesetter.marks.begin(), {art::rectangle(paper, {page.background}), paper});
    for (int i = 0; i * kBandHeight < page.height; ++i) {
        page.bands.push_back(std::make_shared<Band>(Rect{0, i * kBandHeight, kWidth, kBandHeight}, typesetter.marks));
    }
    for (const html::element::ptr& anchor : document->root()->select_all("a[href]")) {
        addLink(page.links, *anchor, resolveAddress(address, anchor->get_attr("href")));
    }
    return page;
}

} // namespace wok
