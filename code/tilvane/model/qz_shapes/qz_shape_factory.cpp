#include "model/qz_shapes/qz_shape_factory.h"

#include "model/qz_gen/qz_status.h"
#include "model/qz_shapes/qz_circle.h"
#include "model/qz_shapes/qz_polygon.h"
#include "model/qz_shapes/qz_rect.h"

namespace Tilvane {
namespace {

std::unique_ptr<Shape> createShape(ShapeType type)
{
    switch (type) {
    case ShapeType::Rect:
        return std::make_unique<Rect>();
    case ShapeType::Circle:
        return std::make_unique<Circle>();
    case ShapeType::Segment:
        return std::make_unique<Segment>();
    case ShapeType::Polygon:
        return std::make_unique<Polygon>();
    case ShapeType::Undefined:
        break;
    }
    return nullptr;
}

} // namespace

int createShapeFromXml(XmlHelper& xml, std::unique_ptr<Shape>& out)
{
    out.reset();
    QString name;
    QZ_TRY(xml.readAttribute("shapeType", name));
    std::unique_ptr<Shape> shape = createShape(shapeTypeFromName(name));
    if (!shape) {
        xml.reportError(QStringLiteral("unknown shapeType \"%1\"").arg(name));
        return QZ_INTERNAL_ERROR("cType != cType");
    }
    QZ_TRY(shape->readXml(xml));
    out = std::move(shape);
    return 0;
}

} // namespace Tilvane
