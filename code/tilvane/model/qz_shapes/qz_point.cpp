/*
 * Moves and stores a point. The sums run in double and come back through truncated, so a step such
 * as twice the axis cannot overflow an int.
 */
#include "model/qz_shapes/qz_point.h"

#include "model/qz_gen/qz_length.h"
#include "model/qz_gen/qz_status.h"

#include <numbers>

namespace Tilvane {

void Point::mirrorX(const Point& axis)
{
    // An x of 3 about an axis at 10 becomes 20 - 3 = 17.
    mX = truncated(2.0 * axis.mX - mX);
}

void Point::mirrorY(const Point& axis)
{
    mY = truncated(2.0 * axis.mY - mY);
}

void Point::rotate(float degrees, const Point& centre)
{
    // Both offsets are taken before mX changes, because the new y needs the old x.
    const double dx = double(mX) - centre.mX;
    const double dy = double(mY) - centre.mY;
    const double radians = degrees * std::numbers::pi / 180.0;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    // Turning (10, 0) by 90 degrees about (0, 0) gives (0.5, 10.5), which is cut to (0, 10).
    mX = truncated(centre.mX + (cosine * dx - sine * dy) + 0.5);
    mY = truncated(centre.mY + (sine * dx + cosine * dy) + 0.5);
}

Point& Point::operator+=(const Point& other)
{
    mX = truncated(double(mX) + other.mX);
    mY = truncated(double(mY) + other.mY);
    return *this;
}

int Point::readXml(XmlHelper& xml)
{
    QZ_TRY(xml.readAttribute("PointX", mX));
    return QZ_LOG_FAILURE(xml.readAttribute("PointY", mY));
}

int Point::writeXml(XmlHelper& xml)
{
    QZ_TRY(xml.writeAttribute("PointX", mX));
    return QZ_LOG_FAILURE(xml.writeAttribute("PointY", mY));
}

int Point::writeChild(XmlHelper& xml, const char* name)
{
    return xml.writeChild(name, [&] { return writeXml(xml); });
}

} // namespace Tilvane
