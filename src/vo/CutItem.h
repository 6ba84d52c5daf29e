// Something that a swipe can split in two: a whole ingredient, or a piece of one.
#pragma once

#include "platform/display/Node.h"
#include "vo/LineVo.h"

namespace wok {

struct CutResult;

class CutItem {
public:
    /// The outline is in the view's own coordinates; without one, the view's bounds serve.
    explicit CutItem(Ref<Node> view, Outline polygons = {});

    Node& view() const { return *view_; }
    /// Takes stage points. It changes nothing itself: the caller puts the two pieces in the item's place.
    std::optional<CutResult> doCut(Point start, Point end) const;

private:
    struct Crossing {
        std::size_t edge;
        Point at;
    };

    /// A piece showing the part of `bitmap` inside `vertices`.
    static CutItem createFromBmp(const Art& bitmap, const std::vector<Point>& vertices, Point position);
    std::vector<Crossing> crossingsOf(const LineVo& line) const;
    Art snapshot(const Rect& area) const;

    Ref<Node> view_;
    Outline polygons_;
    /// A piece's picture of the whole ingredient. All pieces share it, so that they do not blur with every cut.
    Art bitmap_;
};

struct CutResult {
    /// Where the cut crossed the outline, on the stage.
    Point pt1;
    Point pt2;
    /// The half that holds the outline's first vertex.
    CutItem item1;
    CutItem item2;
};

} // namespace wok
