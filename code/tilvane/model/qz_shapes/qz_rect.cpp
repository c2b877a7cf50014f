/*
 * Keeps a rectangle as four corners and applies each move to all of them, so a turned one needs no
 * stored angle. The width and height are stored beside the corners and no move changes them, while
 * the box is measured from the corners alone.
 */
#include "model/qz_shapes/qz_rect.h"

#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"

#include <quemora/mat_transform.h>

namespace Tilvane {
namespace {

// The order must match mCorners, since reading and writing pair the two by index: P1 is the corner
// made from topLeft.
constexpr const char* cornerNames[] = {"P1", "P2", "P3", "P4"};

} // namespace

Rect::Rect(int x, int y, int width, int height)
    : Rect(ShapeRect{x, y, width, height})
{}

Rect::Rect(const ShapeRect& box)
    : mCorners{box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()}
    , mWidth(box.width)
    , mHeight(box.height)
{}

ShapeRect Rect::boundingRect() const
{
    // A rectangle 4 wide and 2 high, turned by 90 degrees, has a box taller than it is wide, while
    // width() is still 4.
    mat_limits limits;
    for (const Point& corner : mCorners)
        mat__trans_expand_limits_p(&limits, corner.toHost());
    return ShapeRect::fromLimits(limits);
}

void Rect::mirrorX(const Point& axis)
{
    for (Point& corner : mCorners)
        corner.mirrorX(axis);
}

void Rect::mirrorY(const Point& axis)
{
    for (Point& corner : mCorners)
        corner.mirrorY(axis);
}

void Rect::rotate(float degrees, const Point& centre)
{
    for (Point& corner : mCorners)
        corner.rotate(degrees, centre);
}

void Rect::translate(int dx, int dy)
{
    for (Point& corner : mCorners)
        corner += Point(dx, dy);
}

int Rect::readXml(XmlHelper& xml)
{
    QZ_TRY(xml.readAttribute("Width", mWidth));
    QZ_TRY(xml.readAttribute("Height", mHeight));
    // Corners are matched by name, so their order in the file does not matter. One that is absent
    // keeps its old value and is not derived from the width and height.
    return QZ_LOG_FAILURE(xml.forEachChild([&](const QString& name) {
        for (std::size_t index = 0; index < mCorners.size(); ++index) {
            if (sameName(name, cornerNames[index]))
                return mCorners[index].readXml(xml);
        }
        return 0;
    }));
}

int Rect::writeXml(XmlHelper& xml)
{
    QZ_TRY(Shape::writeXml(xml));
    QZ_TRY(xml.writeAttribute("Width", mWidth));
    QZ_TRY(xml.writeAttribute("Height", mHeight));
    for (std::size_t index = 0; index < mCorners.size(); ++index)
        QZ_TRY(mCorners[index].writeChild(xml, cornerNames[index]));
    return 0;
}

} // namespace Tilvane
