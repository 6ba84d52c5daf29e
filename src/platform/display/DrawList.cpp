#include "platform/display/DrawList.h"

namespace wok {

namespace {

using Kind = DrawOp::Kind;

constexpr double kInvisibleAlpha = 1.0 / 512;

/// Whether it is nothing but children that are solid, upright rectangles.
bool isPlainRectangles(const Node& mask, const Matrix& matrix) {
    return !mask.art && std::ranges::all_of(mask.children(), [&](const Ref<Node>& part) {
        return part->art && part->art->solid() && part->art->opaque() && part->visible && part->alpha >= 1 &&
               part->children().empty() && isUpright(matrix * part->matrix());
    });
}

class Flattener {
public:
    explicit Flattener(const Rect& screen) : screen_(screen) {}

    /// `state` is the node's own: its matrix, its blend so far and the area left by its ancestors.
    void content(const Node& node, DrawOp state) {
        if (node.scrollRect) {
            state.area = state.area.intersection(state.matrix.apply(*node.scrollRect));
            if (state.area.empty()) return;
            open(Kind::PushClip, state);
        }
        if (node.art) draw(node.art, state);
        for (const Ref<Node>& child : node.children()) {
            if (child->visible && !child->isMask()) place(*child, state);
        }
        if (node.scrollRect) close(Kind::PopClip, state);
    }

    DrawList list;

private:
    void place(const Node& node, const DrawOp& outer) {
        DrawOp state = outer;
        state.alpha *= std::min(node.alpha, 1.0);
        if (state.alpha < kInvisibleAlpha) return;
        state.matrix = outer.matrix * node.matrix();
        if (!state.matrix.invertible()) return;
        if (node.tint != kWhite) state.tint = multiply(state.tint, node.tint);
        state.blur += node.blur;
        if (node.aliveRate > 0) {
            if (state.alive.rate == 0) state.alive = {.matrix = state.matrix, .alpha = state.alpha};
            state.alive.rate = node.aliveRate;
        }
        if (node.steered && state.alive.rate > 0) {
            state.alive.steered = node.matrix();
            state.alive.steeredScale = std::sqrt(std::abs(outer.matrix.determinant()));
        }

        const Node* mask = node.mask();
        if (!mask) return content(node, state);
        const Matrix maskMatrix = outer.matrix * mask->matrix();
        state.area = state.area.intersection(mask->bounds(maskMatrix));
        if (state.area.empty()) return;
        // A mask costs several passes over its area. An opaque picture may as well be drawn once for each rectangle.
        const bool isOpaque = node.art && node.art->opaque() && node.children().empty() && state.alpha >= 1;
        if (isOpaque && isPlainRectangles(*mask, maskMatrix)) {
            for (const Ref<Node>& part : mask->children()) {
                DrawOp inside = state;
                inside.area = state.area.intersection(part->bounds(maskMatrix * part->matrix())).wholePixels();
                if (inside.area.empty()) continue;
                open(Kind::PushClip, inside);
                content(node, inside);
                close(Kind::PopClip, inside);
            }
            return;
        }
        const std::size_t begin = list.size();
        open(Kind::BeginMasked, state);
        content(node, state);
        // Only where the content paints: a mask may reach far past it, and each pass over the area costs.
        Rect painted;
        for (std::size_t i = begin + 1; i < list.size(); ++i) {
            if (list[i].kind == Kind::Draw) painted = painted.united(boxOf(list[i]).intersection(list[i].area));
        }
        state.area = state.area.intersection(painted.wholePixels());
        list[begin].area = state.area;
        list.push_back({.kind = Kind::BeginMask, .alive = state.alive});
        content(*mask, {.matrix = maskMatrix, .area = state.area, .alive = state.alive});
        close(Kind::EndMasked, state);
    }

    void draw(const Art& art, DrawOp op) {
        const std::optional<Fill> fill = art->solid();
        if (fill && fill->alpha <= 0) return;
        op.art = art;
        const Rect box = boxOf(op);
        const bool upright = isUpright(op.matrix);
        // A backdrop fills all the area, however little of it the picture itself reaches.
        const bool reachesOut = art->backdrop() && upright && op.blur == 0 &&
                                !(box.contains(op.area.topLeft()) && box.grown(0.5).contains(op.area.bottomRight()));
        if (!reachesOut && !box.intersects(op.area)) return;
        const bool hidesAll =
            depth_ == 0 && art->opaque() && op.alpha >= 1 && op.blur == 0 && upright &&
            (reachesOut || (box.contains(screen_.topLeft()) && box.grown(0.5).contains(screen_.bottomRight())));
        if (hidesAll) list.clear();
        if (reachesOut) drawEdgesOut(op);
        if (box.intersects(op.area)) list.push_back(std::move(op));
    }

    /// Beneath a backdrop, its edges drawn straight out to the ends of the area.
    void drawEdgesOut(const DrawOp& backdrop) {
        // A pixel into the backdrop, which hides the band wherever it paints.
        const double pixel = 1 / std::min(std::abs(backdrop.matrix.a), std::abs(backdrop.matrix.d));
        constexpr double kFar = 1e9;
        const Rect b = backdrop.art->bounds();
        const Rect area = backdrop.matrix.inverse().apply(backdrop.area);
        // In whole pixels, so that bands meet without a seam and no pixel's centre lies on the line between two.
        const auto band = [&](const Rect& r, Rgb color) {
            // Corners rather than the box, which is measured from its middle: a line that two bands share lands on
            // the same pixel for both.
            const auto pixelOf = [&](Point p) {
                const Point on = backdrop.matrix.apply(p);
                return Point{std::round(on.x), std::round(on.y)};
            };
            const Rect shown =
                Rect::spanning(pixelOf(r.topLeft()), pixelOf(r.bottomRight())).intersection(backdrop.area);
            if (shown.empty()) return;
            DrawOp op = backdrop;
            op.art = unitSquare();
            op.matrix = Matrix{shown.width, 0, 0, shown.height, shown.x, shown.y};
            op.tint = multiply(color, backdrop.tint);
            list.push_back(std::move(op));
        };
        // Those along the left and right edges also fill the corners.
        const auto side = [&](const std::vector<Edges::Run>& runs, double from, double to, bool down) {
            for (std::size_t i = 0; i < runs.size(); ++i) {
                const bool last = i + 1 == runs.size();
                const double start = i == 0 && down ? -kFar : runs[i].from;
                const double end = last && down ? kFar : runs[i].to;
                band(down ? Rect{from, b.y + start, to - from, end - start}
                          : Rect{b.x + start, from, end - start, to - from},
                     runs[i].color);
            }
        };
        const Edges& edges = backdrop.art->edges();
        if (area.x < b.x) side(edges.left, area.x, b.x + pixel, true);
        if (area.right() > b.right()) side(edges.right, b.right() - pixel, area.right(), true);
        if (area.y < b.y) side(edges.top, area.y, b.y + pixel, false);
        if (area.bottom() > b.bottom()) side(edges.bottom, b.bottom() - pixel, area.bottom(), false);
    }

    /// What a picture may paint, blur and all.
    static Rect boxOf(const DrawOp& op) { return op.matrix.apply(op.art->bounds().grown(2 * op.blur)); }

    static const Art& unitSquare() {
        static const Art square = art::rectangle({0, 0, 1, 1}, {kWhite});
        return square;
    }

    /// Opens a clip or a masked group with the area and the alive node of `state`.
    void open(Kind kind, const DrawOp& state) {
        ++depth_;
        list.push_back({.kind = kind, .area = state.area, .alive = state.alive});
    }
    /// Closes it with the alive node too, so that all the orders of a living thing stay together.
    void close(Kind kind, const DrawOp& state) {
        --depth_;
        list.push_back({.kind = kind, .alive = state.alive});
    }

    Rect screen_;
    int depth_ = 0;
};

} // namespace

DrawList flatten(const Node& root, const Matrix& matrix, const Rect& area) {
    Flattener flattener(area);
    flattener.content(root, {.matrix = matrix, .area = area});
    return std::move(flattener.list);
}

} // namespace wok
