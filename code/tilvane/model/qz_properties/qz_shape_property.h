#pragma once

#include "model/qz_gen/qz_host_types.h"

#include <quemora/base_property.h>

namespace Tilvane {

class Shape;

/// A shape, shown by the name of its type and stored in full. It is read only from a shape of that type.
class ShapeProperty : public Property
{
public:
    /// The shape may be null.
    ShapeProperty(QString name, QString displayName, QString description, bool editable, Shape* shape,
                  PropertyCallbacksData callbacks);

    Types_Enum getPropertyType() const override { return Types_Enum::Shape; }
    int readPropertyFromXml(XmlHelper& xml) override;
    QString valueAsString(UnitsEnum units) const override;
    bool setValueFromString(const QString& /*text*/) override { return true; }

private:
    int writeValue(XmlHelper& xml) override;

    Shape* mShape;
};

} // namespace Tilvane
