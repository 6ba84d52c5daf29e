#include "vo/CutItem.h"

#include "platform/display/DrawList.h"

#include <array>

namespace wok {

namespace {

constexpr double kShortestSwipe = 50;
constexpr double kLengthening = 2000;
constexpr int kMostLengthenings = 3;
// The least width and height of each half.
constexpr double kSmallestFirstHalf = 5;
constexpr double kSmallestSecondHalf = 10;
/// A darker line along the cut faces; without it, cuts in pale food hardly show against the board.
constexpr Fill kRim{0x4A2A1E, 0.45};
constexpr double kRimWidth = 5;

bool isAtLeast(double size, std::span<const Point> vertices) {
    const Rect box = Rect::around(vertices);
    return box.width >= size && box.height >= size;
}

Outline outlineOf(const Rect& box) { return LineVo::createVector(box.corners()); }

} // namespace

CutItem::CutItem(Ref<Node> view, Outline polygons)
    : view_(std::move(view)), polygons_(polygons.empty() ? outlineOf(view_->bounds()) : std::move(polygons)) {}

std::optional<CutResult> CutItem::doCut(Point start, Point end) const {
    const Point from = view_->globalToLocal(start);
    const Point to = view_->globalToLocal(end);
    if (distance(from, to) < kShortestSwipe) return std::nullopt;

    // A swipe that begins or ends on the item cuts right through it.
    LineVo line(from, to);
    std::vector<Crossing> crossings = crossingsOf(line);
    if (crossings.empty() && !view_->hitsShape(start) && !view_->hitsShape(end)) return std::nullopt;
    for (int i = 0; i < kMostLengthenings && crossings.size() < 2; ++i) {
        line.toLong(kLengthening);
        crossings = crossingsOf(line);
    }
    if (crossings.size() != 2) return std::nullopt;

    const auto [first, second] = std::pair(crossings[0], crossings[1]);
    std::vector<Point> whole;
    std::vector<Point> half1;
    std::vector<Point> half2{first.at};
    for (std::size_t i = 0; i < polygons_.size(); ++i) {
        whole.push_back(polygons_[i].pt1());
        (i > first.edge && i <= second.edge ? half2 : half1).push_back(whole.back());
        if (i == first.edge) half1.insert(half1.end(), {first.at, second.at});
    }
    half2.push_back(second.at);
    if (!isAtLeast(kSmallestFirstHalf, half1) || !isAtLeast(kSmallestSecondHalf, half2)) return std::nullopt;

    const Art bitmap = bitmap_ ? bitmap_ : snapshot(Rect::around(whole));
    const auto piece = [&](const std::vector<Point>& half) {
        return createFromBmp(bitmap, half, view_->position() + line.getNormalLineFarPt(half));
    };
    return CutResult{view_->localToGlobal(first.at), view_->localToGlobal(second.at), piece(half1), piece(half2)};
}

CutItem CutItem::createFromBmp(const Art& bitmap, const std::vector<Point>& vertices, Point position) {
    CutItem piece(std::make_shared<Node>(art::cutOut(bitmap, vertices, kRim, kRimWidth)),
                  LineVo::createVector(vertices));
    piece.view_->setPosition(position);
    piece.bitmap_ = bitmap;
    return piece;
}

std::vector<CutItem::Crossing> CutItem::crossingsOf(const LineVo& line) const {
    std::vector<Crossing> crossings;
    for (std::size_t i = 0; i < polygons_.size(); ++i) {
        if (const std::optional<Point> at = LineVo::getCrossPoint(line, polygons_[i])) crossings.push_back({i, *at});
    }
    return crossings;
}

Art CutItem::snapshot(const Rect& area) const {
    // At the screen's resolution, so that the pieces are as sharp as the whole was.
    return art::bitmap(drawToPixels(*view_, area, view_->globalMatrix().scale()), area);
}

} // namespace wok
