// A straight segment: an edge of an ingredient's outline, or the line of a cut.
#pragma once

#include "platform/core/Geometry.h"

#include <optional>
#include <vector>

namespace wok {

class LineVo;
/// The edges of a closed polygon; edge i starts at vertex i.
using Outline = std::vector<LineVo>;

class LineVo {
public:
    /// Ends that are less than one unit apart in x make a vertical segment.
    LineVo(Point from, Point to);

    static Outline createVector(std::span<const Point> vertices);
    /// None for segments that are parallel, or that would cross only if they were longer.
    static std::optional<Point> getCrossPoint(const LineVo& line1, const LineVo& line2);

    Point pt1() const { return pt1_; }
    /// Moves each end outward by half of `length`.
    void toLong(double length);
    /// The offset that moves a polygon lying on one side of the line a little away from it.
    Point getNormalLineFarPt(std::span<const Point> vertices) const;

private:
    /// Not for a vertical segment.
    double getY(double x) const { return k_.value_or(0) * x + b_; }
    /// Whether a point of the infinite line lies between the segment's ends.
    bool isPtOnLine(Point p) const;
    /// Whether the point lies on the infinite line.
    bool isContainPt(Point p) const;
    /// From the nearest point of the infinite line to `p`.
    Point perpendicularTo(Point p) const;

    Point pt1_;
    Point pt2_;
    /// The slope; none if vertical.
    std::optional<double> k_;
    /// The y at which the line meets the y axis, or its x if vertical.
    double b_;
};

} // namespace wok
