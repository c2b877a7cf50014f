/*
 * Moves a circle by moving its centre alone, since mirroring and turning leave the diameter as it
 * is, and stores both on one element.
 */
#include "model/qz_shapes/qz_circle.h"

#include "model/qz_gen/qz_status.h"

namespace Tilvane {

ShapeRect Circle::boundingRect() const
{
    // The division drops the half of an odd diameter: 5 gives 2, so a circle at (10, 10) has its
    // corner at (8, 8).
    const int radius = mDiameter / 2;
    const Point corner = mCentre + Point(-radius, -radius);
    return {corner.x(), corner.y(), mDiameter, mDiameter};
}

void Circle::mirrorX(const Point& axis)
{
    mCentre.mirrorX(axis);
}

void Circle::mirrorY(const Point& axis)
{
    mCentre.mirrorY(axis);
}

void Circle::rotate(float degrees, const Point& centre)
{
    mCentre.rotate(degrees, centre);
}

void Circle::translate(int dx, int dy)
{
    mCentre += Point(dx, dy);
}

int Circle::readXml(XmlHelper& xml)
{
    QZ_TRY(mCentre.readXml(xml));
    return QZ_LOG_FAILURE(xml.readAttribute("Diameter", mDiameter));
}

int Circle::writeXml(XmlHelper& xml)
{
    QZ_TRY(Shape::writeXml(xml));
    QZ_TRY(mCentre.writeXml(xml));
    return QZ_LOG_FAILURE(xml.writeAttribute("Diameter", mDiameter));
}

} // namespace Tilvane
