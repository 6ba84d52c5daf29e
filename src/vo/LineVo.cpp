#include "vo/LineVo.h"

namespace wok {

namespace {

constexpr double kTolerance = 0.001;
/// How far each piece moves from the cut.
constexpr double kPartingDistance = 10;

} // namespace

LineVo::LineVo(Point from, Point to) : pt1_(from), pt2_(to), b_(from.x) {
    if (std::abs(to.x - from.x) < 1) return;
    k_ = (to.y - from.y) / (to.x - from.x);
    b_ = from.y - *k_ * from.x;
}

Outline LineVo::createVector(std::span<const Point> vertices) {
    Outline edges;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        edges.emplace_back(vertices[i], vertices[(i + 1) % vertices.size()]);
    }
    return edges;
}

std::optional<Point> LineVo::getCrossPoint(const LineVo& line1, const LineVo& line2) {
    if (!line1.k_ && !line2.k_) return std::nullopt;
    Point crossing;
    if (!line1.k_) {
        crossing = {line1.b_, line2.getY(line1.b_)};
    } else if (!line2.k_) {
        crossing = {line2.b_, line1.getY(line2.b_)};
    } else {
        if (std::abs(*line1.k_ - *line2.k_) < kTolerance) return std::nullopt;
        crossing.x = (line2.b_ - line1.b_) / (*line1.k_ - *line2.k_);
        crossing.y = line1.getY(crossing.x);
    }
    if (!line1.isPtOnLine(crossing) || !line2.isPtOnLine(crossing)) return std::nullopt;
    return crossing;
}

void LineVo::toLong(double length) {
    const Point along = k_ ? pt2_ - pt1_ : Point{0, pt2_.y - pt1_.y};
    const Point half = Point::polar(length / 2, along.angle());
    pt1_ = pt1_ - half;
    pt2_ = pt2_ + half;
}

Point LineVo::getNormalLineFarPt(std::span<const Point> vertices) const {
    const auto off = std::ranges::find_if(vertices, [this](Point p) { return !isContainPt(p); });
    if (off == vertices.end()) return {};
    const Point away = perpendicularTo(*off);
    return away * (kPartingDistance / away.length());
}

bool LineVo::isPtOnLine(Point p) const { return Rect::spanning(pt1_, pt2_).grown(kTolerance).contains(p); }

// By distance: comparing slopes would put a steep line's own points beside it, and send a piece the wrong way.
bool LineVo::isContainPt(Point p) const { return perpendicularTo(p).length() < kTolerance; }

Point LineVo::perpendicularTo(Point p) const {
    if (!k_) return {p.x - b_, 0};
    return Point{-*k_, 1} * ((p.y - getY(p.x)) / (*k_ * *k_ + 1));
}

} // namespace wok
