#include "model/qz_shapes/qz_shape.h"

#include "model/qz_gen/qz_length.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"

ShapeRect ShapeRect::fromLimits(const mat_limits& limits)
{
    if (limits.xmin > limits.xmax || limits.ymin > limits.ymax)
        return {};
    return {limits.xmin, limits.ymin, Tilvane::truncated(double(limits.xmax) - limits.xmin),
            Tilvane::truncated(double(limits.ymax) - limits.ymin)};
}

mat_limits ShapeRect::limits() const
{
    const Tilvane::Point corner = bottomRight();
    return {x, y, corner.x(), corner.y()};
}

namespace Tilvane {
namespace {

/// In the order of ShapeType.
constexpr const char* typeNames[] = {"Undefined", "Rect", "Circle", "Segment", "Polygon"};

} // namespace

ShapeType shapeTypeFromName(const QString& name)
{
    for (int index = 0; index < std::ssize(typeNames); ++index) {
        if (sameName(name, typeNames[index]))
            return ShapeType(index);
    }
    return ShapeType::Undefined;
}

const char* Shape::typeName() const
{
    return typeNames[static_cast<int>(typeId())];
}

void Shape::flipHorizontal(bool keepPosition)
{
    const ShapeRect box = boundingRect();
    mirrorX(box.topLeft());
    if (keepPosition)
        translate(box.width, 0);
}

void Shape::flipVertical(bool keepPosition)
{
    const ShapeRect box = boundingRect();
    mirrorY(box.topLeft());
    if (keepPosition)
        translate(0, box.height);
}

void Shape::rotateInPlace(float degrees, bool aboutCentre)
{
    const ShapeRect box = boundingRect();
    rotate(degrees, aboutCentre ? box.center() : box.topLeft());
}

Point Shape::moveToOrigin(bool centre)
{
    const ShapeRect box = boundingRect();
    const Point anchor = centre ? box.center() : box.topLeft();
    Point offset(truncated(-double(anchor.x())), truncated(-double(anchor.y())));
    translate(offset.x(), offset.y());
    return offset;
}

int Shape::writeXml(XmlHelper& xml)
{
    return QZ_LOG_FAILURE(xml.writeAttribute("shapeType", typeName()));
}

} // namespace Tilvane
