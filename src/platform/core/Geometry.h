// Points, rectangles and affine transforms; y grows downward and angles turn clockwise.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace wok {

inline double toRadians(double degrees) { return degrees * std::numbers::pi / 180; }
inline double toDegrees(double radians) { return radians * 180 / std::numbers::pi; }
/// The same direction, within -180 to 180.
inline double wrapDegrees(double degrees) { return std::remainder(degrees, 360.0); }

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;

    double length() const { return std::hypot(x, y); }
    /// Direction in radians.
    double angle() const { return std::atan2(y, x); }
    static Point polar(double length, double radians) {
        return {length * std::cos(radians), length * std::sin(radians)};
    }
};

inline double distance(Point a, Point b) { return (a - b).length(); }

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect spanning(Point a, Point b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
    }
    /// The smallest box that holds all the points.
    static Rect around(std::span<const Point> points) {
        if (points.empty()) return {};
        Point low = points.front();
        Point high = low;
        for (const Point p : points) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        return spanning(low, high);
    }
    bool operator==(const Rect&) const = default;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point bottomRight() const { return {right(), bottom()}; }
    /// Clockwise from the top left.
    std::array<Point, 4> corners() const { return {topLeft(), Point{right(), y}, bottomRight(), Point{x, bottom()}}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    /// The whole pixels that it touches.
    Rect wholePixels() const {
        if (empty()) return {};
        return spanning({std::floor(x), std::floor(y)}, {std::ceil(right()), std::ceil(bottom())});
    }

    /// The largest rectangle of that width over height that fits, centred.
    Rect largestInside(double ratio) const {
        const Point size = width > height * ratio ? Point{height * ratio, height} : Point{width, width / ratio};
        return {x + (width - size.x) / 2, y + (height - size.y) / 2, size.x, size.y};
    }
    Rect intersection(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
                std::max(0.0, std::min(bottom(), other.bottom()) - top)};
    }
    Rect united(const Rect& other) const {
        if (empty() || other.empty()) return empty() ? other : *this;
        return spanning({std::min(x, other.x), std::min(y, other.y)},
                        {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(double factor) { return {factor, 0, 0, factor, 0, 0}; }
    bool operator==(const Matrix&) const = default;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The box around the transformed rectangle.
    Rect apply(const Rect& r) const {
        const Point middle = apply(r.center());
        const double width = std::abs(a * r.width) + std::abs(c * r.height);
        const double height = std::abs(b * r.width) + std::abs(d * r.height);
        return {middle.x - width / 2, middle.y - height / 2, width, height};
    }
    /// `inner` is applied first.
    Matrix operator*(const Matrix& inner) const {
        const Point origin = apply(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    double determinant() const { return a * d - b * c; }
    bool invertible() const { return std::isnormal(determinant()); }
    /// A transform that squashes everything flat has no inverse; it gives the identity.
    Matrix inverse() const {
        if (!invertible()) return {};
        const double det = determinant();
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    /// The larger of the two axes' magnifications.
    double scale() const { return std::sqrt(std::max(a * a + b * b, c * c + d * d)); }
};

} // namespace wok
