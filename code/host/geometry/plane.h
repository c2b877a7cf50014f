#pragma once

#include <quemora/mat_types.h>

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

// Arithmetic on points is done in doubles, which hold every int exactly and cannot overflow here.

namespace Quemora {

inline constexpr double halfTurn = std::numbers::pi;
inline constexpr double fullTurn = 2 * std::numbers::pi;
inline constexpr double maxCoordinate = std::numeric_limits<int>::max();

inline QPointF exact(mat_point point)
{
    return QPointF(point.x, point.y);
}

/// False also for what is not a number.
inline bool fitsInt(QPointF point)
{
    return std::abs(point.x()) <= maxCoordinate && std::abs(point.y()) <= maxCoordinate;
}

/// The nearest int; saturates.
inline int rounded(double value)
{
    return std::isnan(value) ? 0 : int(std::lround(std::clamp(value, -maxCoordinate - 1, maxCoordinate)));
}

inline mat_point rounded(QPointF point)
{
    return {rounded(point.x()), rounded(point.y())};
}

inline double dot(QPointF a, QPointF b)
{
    return QPointF::dotProduct(a, b);
}

/// Positive when `b` points to the left of `a`.
inline double cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

inline double length(QPointF vector)
{
    return std::sqrt(dot(vector, vector));
}

/// Along the x axis for a vector without a length.
inline QPointF unit(QPointF vector)
{
    const double size = length(vector);
    return size > 0 ? vector / size : QPointF(1, 0);
}

inline QPointF turnedLeft(QPointF vector)
{
    return {-vector.y(), vector.x()};
}

/// The unit vector at an angle in radians.
inline QPointF direction(double angle)
{
    return {std::cos(angle), std::sin(angle)};
}

/// The signed angle from `a` to `b`, at most half a turn.
inline double angleBetween(QPointF a, QPointF b)
{
    return std::atan2(cross(a, b), dot(a, b));
}

/// Turned about the origin; multiples of 90 degrees are exact.
QPointF turnedClockwise(QPointF point, double degrees);

/// The angle by which a transform turns, in degrees clockwise.
inline double degreesOf(const mat_transform& transform)
{
    return transform.rotation == mat_free_rotation ? transform.angle : 90.0 * transform.rotation;
}

} // namespace Quemora
