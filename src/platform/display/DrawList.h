// A display tree flattened into drawing orders. Both painters work from it, and two equal lists draw the same picture.
#pragma once

#include "platform/display/Node.h"

namespace wok {

struct DrawOp {
    /// Set under a node with an `aliveRate`: where the outermost such node stands and how it is blended, and the
    /// rate of the nearest.
    struct Alive {
        Matrix matrix;
        double alpha = 1;
        int rate = 0;
        /// Under a node that code steers (see `Node::steered`): its own matrix, and the pixels in a unit of its parent.
        Matrix steered;
        double steeredScale = 0;

        bool operator==(const Alive&) const = default;
    };

    /// A masked node is BeginMasked, its own orders, BeginMask, the mask's orders, EndMasked.
    enum class Kind { Draw, PushClip, PopClip, BeginMasked, BeginMask, EndMasked };

    Kind kind = Kind::Draw;
    Art art;
    Matrix matrix;
    double alpha = 1;
    Rgb tint = kWhite;
    double blur = 0;
    /// PushClip and BeginMasked: the pixels outside which nothing shows.
    Rect area;
    Alive alive;

    bool operator==(const DrawOp&) const = default;
};

using DrawList = std::vector<DrawOp>;

inline bool isUpright(const Matrix& m) { return m.b == 0 && m.c == 0; }

/// What shows of `root` within `area`, where `matrix` takes the root's own coordinates to those of `area`.
DrawList flatten(const Node& root, const Matrix& matrix, const Rect& area);

/// Paints the part `area` of the node's own coordinates on the CPU, over transparency, at `scale` pixels per unit.
Pixels drawToPixels(const Node& node, const Rect& area, double scale = 1);

} // namespace wok
