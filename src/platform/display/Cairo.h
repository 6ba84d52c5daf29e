// Owning handles for cairo and GLib objects, and what they share; for the platform's own sources only.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Releaser.h"
#include "platform/display/Pixels.h"

#include <cairo.h>
#include <glib-object.h>

#include <cstring>
#include <memory>
#include <string_view>

namespace wok {

using Surface = std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Releaser<cairo_destroy>>;
template <class T> using GOwned = std::unique_ptr<T, Releaser<g_object_unref>>;

/// A view of the pixels, which must outlive it.
inline Surface surfaceOf(const Pixels& pixels) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data.data()));
    return Surface(
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, pixels.width, pixels.height, pixels.width * 4));
}

inline Context contextOf(Pixels& pixels) { return Context(cairo_create(surfaceOf(pixels).get())); }

inline void transform(cairo_t* cr, const Matrix& m) {
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(cr, &matrix);
}

inline void setColor(cairo_t* cr, Rgb color, double alpha = 1) {
    const auto channel = [color](int shift) { return ((color >> shift) & 0xFF) / 255.0; };
    cairo_set_source_rgba(cr, channel(16), channel(8), channel(0), alpha);
}

/// Stretches the pixels over `area`.
inline void paintPixels(cairo_t* cr, const Pixels& pixels, const Rect& area, double alpha = 1) {
    if (pixels.data.empty() || area.empty()) return;
    cairo_save(cr);
    cairo_translate(cr, area.x, area.y);
    cairo_scale(cr, area.width / pixels.width, area.height / pixels.height);
    cairo_rectangle(cr, 0, 0, pixels.width, pixels.height);
    cairo_clip(cr);
    cairo_set_source_surface(cr, surfaceOf(pixels).get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

/// For cairo's readers of streams: takes the bytes from the front of a `std::string_view`.
inline cairo_status_t readFromText(void* text, unsigned char* out, unsigned int length) {
    auto& rest = *static_cast<std::string_view*>(text);
    if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, rest.data(), length);
    rest.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace wok
