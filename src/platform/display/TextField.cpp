#include "platform/display/TextField.h"

#include "platform/display/Cairo.h"

#include <pango/pangocairo.h>

#include <mutex>

namespace wok {

namespace {

class Text : public Artwork {
public:
    Text(const std::string& text, const TextStyle& style) : style_(style) {
        const std::unique_ptr<char, Releaser<g_free>> valid(g_utf8_make_valid(text.c_str(), -1));
        text_ = valid.get();
    }

    Rect bounds() const override {
        // Laying text out loads fonts, so it waits until somebody asks.
        std::call_once(measured_, [this] {
            const GOwned<PangoLayout> layout = layOut();
            PangoRectangle ink;
            PangoRectangle lines;
            pango_layout_get_pixel_extents(layout.get(), &ink, &lines);
            const Point corner = cornerOf(layout.get());
            const auto placed = [corner](const PangoRectangle& r) {
                return Rect{corner.x + r.x, corner.y + r.y, 1.0 * r.width, 1.0 * r.height};
            };
            bounds_ = placed(ink).united(placed(lines)).grown(style_.outlineWidth);
        });
        return bounds_;
    }

    bool covers(Point p) const override { return bounds().contains(p); }

    void paint(cairo_t* cr) const override {
        const GOwned<PangoLayout> layout = layOut();
        const Point corner = cornerOf(layout.get());
        cairo_move_to(cr, corner.x, corner.y);
        pango_cairo_layout_path(cr, layout.get());
        if (style_.outlineWidth > 0) {
            setColor(cr, style_.outlineColor);
            cairo_set_line_width(cr, 2 * style_.outlineWidth);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
        }
        setColor(cr, style_.color);
        cairo_fill(cr);
    }

private:
    GOwned<PangoLayout> layOut() const {
        const GOwned<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
        GOwned<PangoLayout> layout(pango_layout_new(context.get()));
        const std::unique_ptr<PangoFontDescription, Releaser<pango_font_description_free>> font(
            pango_font_description_from_string("Quicksand,WenQuanYi Micro Hei Bold"));
        pango_font_description_set_absolute_size(font.get(), style_.size * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font.get());
        if (style_.width > 0) pango_layout_set_width(layout.get(), static_cast<int>(style_.width * PANGO_SCALE));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout.get(), style_.align == Align::Left    ? PANGO_ALIGN_LEFT
                                                 : style_.align == Align::Right ? PANGO_ALIGN_RIGHT
                                                                                : PANGO_ALIGN_CENTER);
        pango_layout_set_text(layout.get(), text_.c_str(), -1);
        return layout;
    }

    Point cornerOf(PangoLayout* layout) const {
        PangoRectangle lines;
        pango_layout_get_pixel_extents(layout, nullptr, &lines);
        const double share = style_.align == Align::Left ? 0 : style_.align == Align::Right ? 1 : 0.5;
        return {-lines.x - share * lines.width, -lines.height / 2.0};
    }

    std::string text_;
    TextStyle style_;
    mutable std::once_flag measured_;
    mutable Rect bounds_;
};

} // namespace

Art art::text(const std::string& text, const TextStyle& style) { return std::make_shared<Text>(text, style); }

TextField::TextField(std::string text, const TextStyle& style)
    : Node(art::text(text, style)), text_(std::move(text)), style_(style) {}

void TextField::setColor(Rgb color) {
    style_.color = color;
    art = art::text(text_, style_);
}

void TextField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    art = art::text(text_, style_);
}

} // namespace wok
