/*
 * Reads, shows and stores a shape through a pointer that the property keeps but does not delete.
 * With a null pointer it shows "NoShape" and writes only the part that Property writes.
 */
#include "model/qz_properties/qz_shape_property.h"

#include "model/qz_gen/qz_status.h"
#include "model/qz_shapes/qz_shape_factory.h"

namespace Tilvane {

ShapeProperty::ShapeProperty(QString name, QString displayName, QString description, bool editable,
                             Shape* shape, PropertyCallbacksData callbacks)
    : Property(std::move(name), std::move(displayName), std::move(description), editable,
               std::move(callbacks))
    , mShape(shape)
{}

int ShapeProperty::readPropertyFromXml(XmlHelper& xml)
{
    // The element is parsed into a temporary first, so a failed parse leaves the held shape
    // untouched.
    std::unique_ptr<Shape> shape;
    QZ_TRY(createShapeFromXml(xml, shape));
    if (mShape)
        mShape->copyFrom(*shape);
    return 0;
}

QString ShapeProperty::valueAsString(UnitsEnum /*units*/) const
{
    return QLatin1String(mShape ? mShape->typeName() : "NoShape");
}

int ShapeProperty::writeValue(XmlHelper& xml)
{
    QZ_TRY(Property::writeValue(xml));
    return mShape ? QZ_LOG_FAILURE(mShape->writeXml(xml)) : 0;
}

} // namespace Tilvane
