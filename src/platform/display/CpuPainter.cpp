// Paints a draw list with cairo: for bitmaps of nodes, and for screenshots without a display.
#include "platform/display/Cairo.h"
#include "platform/display/DrawList.h"

namespace wok {

namespace {

/// Once painted, a picture takes touches where it shows. One from outside that is given up shows nothing.
void drawPicture(cairo_t* cr, const DrawOp& op) try {
    Raster raster = op.art->rasterise(op.matrix.scale(), op.blur);
    if (op.blur == 0) op.art->learnCoverage(raster);
    raster.pixels.tint(op.tint);
    // The raster's area is in the artwork's units, so the matrix that `draw` has set puts it back
    // at about one raster pixel per screen pixel.
    paintPixels(cr, raster.pixels, raster.area, op.alpha);
} catch (const AssetError&) {
    if (!op.art->fromOutside()) throw;
}

void draw(cairo_t* cr, const DrawOp& op) {
    cairo_save(cr);
    transform(cr, op.matrix);
    if (const std::optional<Fill> fill = op.art->solid()) {
        const Rect box = op.art->bounds();
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        setColor(cr, multiply(fill->color, op.tint), fill->alpha * op.alpha);
        cairo_fill(cr);
    } else {
        drawPicture(cr, op);
    }
    cairo_restore(cr);
}

// Leaves a saved state open, which a later PopClip or EndMasked must restore.
void clipTo(cairo_t* cr, const Rect& area) {
    cairo_save(cr);
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_clip(cr);
}

// Areas are in pixels and each matrix is complete, so `draw` must leave the context's matrix as it
// found it.
void paint(cairo_t* cr, const DrawList& list) {
    for (const DrawOp& op : list) {
        switch (op.kind) {
        case DrawOp::Kind::Draw: draw(cr, op); break;
        case DrawOp::Kind::PushClip: clipTo(cr, op.area); break;
        case DrawOp::Kind::PopClip: cairo_restore(cr); break;
        case DrawOp::Kind::BeginMasked:
            clipTo(cr, op.area);
            cairo_push_group(cr);
            break;
        case DrawOp::Kind::BeginMask: cairo_push_group(cr); break;
        case DrawOp::Kind::EndMasked: {
            // Groups come off in reverse: first the mask, then the content as source. Content of
            // alpha 1 under mask alpha 0.5 lands at 0.5.
            const std::unique_ptr<cairo_pattern_t, Releaser<cairo_pattern_destroy>> mask(cairo_pop_group(cr));
            cairo_pop_group_to_source(cr);
            cairo_mask(cr, mask.get());
            cairo_restore(cr);
            break;
        }
        }
    }
}

} // namespace

Pixels drawToPixels(const Node& node, const Rect& area, double scale) {
    // At least one pixel a side, even for an empty area; 10.4 units at scale 2 give 21.
    const auto side = [scale](double units) { return std::max(1, static_cast<int>(std::lround(units * scale))); };
    Pixels pixels(side(area.width), side(area.height));
    // The translation applies first: with the corner at (10, 5) and scale 2, (12, 5) lands on
    // pixel (4, 0).
    const Matrix matrix = Matrix::scaling(scale) * Matrix::translation(area.topLeft() * -1);
    // Flattening starts at the node's content, so its own matrix, alpha, tint and mask are not
    // applied.
    paint(contextOf(pixels).get(), flatten(node, matrix, {0, 0, 1.0 * pixels.width, 1.0 * pixels.height}));
    return pixels;
}

} // namespace wok
