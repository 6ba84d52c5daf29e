// The painter of one picture from outside: it reads what is asked and the picture from its standard input, and writes
// the answer back. The game starts it under limits of memory and time and kills it when it overruns, so nothing a
// picture does can reach the game.
#include "platform/core/Descriptors.h"
#include "platform/display/Cairo.h"
#include "platform/outside/Request.h"

#include <librsvg/rsvg.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <string>

namespace {

using namespace wok::painter;

wok::GOwned<RsvgHandle> parse(std::string_view svg) {
    return wok::GOwned<RsvgHandle>(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr));
}

/// Stretched over the whole picture's pixels; false if it cannot be read.
bool paint(cairo_t* cr, std::string_view picture, const Request& request) {
    if (picture.starts_with("\x89PNG")) {
        const wok::Surface image(cairo_image_surface_create_from_png_stream(wok::readFromText, &picture));
        if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return false;
        const int width = cairo_image_surface_get_width(image.get());
        const int height = cairo_image_surface_get_height(image.get());
        if (width == 0 || height == 0) return false;
        cairo_scale(cr, request.width / width, request.height / height);
        cairo_set_source_surface(cr, image.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        return true;
    }
    const wok::GOwned<RsvgHandle> handle = parse(picture);
    if (!handle) return false;
    const RsvgRectangle viewport{0, 0, request.width, request.height};
    return rsvg_handle_render_document(handle.get(), cr, &viewport, nullptr);
}

/// The exit status: 0 once answered, 1 if the picture cannot be read, 2 if the game cannot be.
int measure(std::string_view svg) {
    const wok::GOwned<RsvgHandle> handle = parse(svg);
    gboolean hasViewBox = false;
    RsvgRectangle box{};
    if (handle)
        rsvg_handle_get_intrinsic_dimensions(handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
    if (!hasViewBox) return 1;
    const Box answer{box.x, box.y, box.width, box.height};
    return wok::writeWhole(STDOUT_FILENO, &answer, sizeof answer) ? 0 : 2;
}

int paint(std::string_view picture, const Request& request) {
    // Rows of ARGB32 pixels follow one another without a gap.
    const wok::Surface surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, request.window.width, request.window.height));
    const wok::Context cr(cairo_create(surface.get()));
    cairo_translate(cr.get(), -request.window.x, -request.window.y);
    if (!paint(cr.get(), picture, request) || cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return 1;
    cairo_surface_flush(surface.get());
    const std::size_t size = static_cast<std::size_t>(request.window.width) * request.window.height * 4;
    return wok::writeWhole(STDOUT_FILENO, cairo_image_surface_get_data(surface.get()), size) ? 0 : 2;
}

} // namespace

int main(int argc, char** argv) {
    // Ends with the game, whatever it is doing.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (argc != 2 || std::to_string(getppid()) != argv[1]) return 2;

    Request request;
    if (!wok::readWhole(STDIN_FILENO, &request, sizeof request) || !request.isSane()) return 2;
    std::string picture(request.pictureBytes, '\0');
    if (!wok::readWhole(STDIN_FILENO, picture.data(), picture.size())) return 2;
    return request.kind == Request::Kind::measure ? measure(picture) : paint(picture, request);
}
