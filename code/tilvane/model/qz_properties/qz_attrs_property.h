/*
 * Shows an attribute list that belongs to someone else as one property. Editing or loading the
 * property changes that list directly.
 */
#pragma once

#include "model/qz_command/qz_dml_attributes.h"

#include <quemora/base_property.h>

namespace Tilvane::Properties {

/// A list of host attributes.
class DmlAttrsProperty : public Property
{
public:
    /// The list may be null.
    DmlAttrsProperty(QString name, QString displayName, QString description, bool editable,
                     DmlAttributes* attributes, PropertyCallbacksData callbacks);

    DmlAttributes* attributes() const { return mAttributes; }
    // Gives an empty text when there is no list.
    QString attributesText(DmlAttributes::TextMode mode, UnitsEnum units) const;

    Types_Enum getPropertyType() const override { return Types_Enum::Attributes; }
    int writePropertyToXml(XmlHelper& xml) override;
    int readPropertyFromXml(XmlHelper& xml) override;
    QString valueAsString(UnitsEnum units) const override;
    bool setValueFromString(const QString& text) override;

private:
    // Neither copied nor deleted here, so the list must outlive the property.
    DmlAttributes* mAttributes;
};

} // namespace Tilvane::Properties
