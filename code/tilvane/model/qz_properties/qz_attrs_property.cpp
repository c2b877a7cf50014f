/*
 * Connects a list of host attributes to the property editor and to XML by passing each request on
 * to the list. The property may have no list, and each method tests for that before using it.
 */
#include "model/qz_properties/qz_attrs_property.h"

#include "model/qz_gen/qz_status.h"

namespace Tilvane::Properties {

DmlAttrsProperty::DmlAttrsProperty(QString name, QString displayName, QString description, bool editable,
                                   DmlAttributes* attributes, PropertyCallbacksData callbacks)
    : Property(std::move(name), std::move(displayName), std::move(description), editable,
               std::move(callbacks))
    , mAttributes(attributes)
{}

QString DmlAttrsProperty::attributesText(DmlAttributes::TextMode mode, UnitsEnum units) const
{
    return mAttributes ? mAttributes->valueToString(mode, units) : QString();
}

int DmlAttrsProperty::writePropertyToXml(XmlHelper& xml)
{
    // The flags are renewed first, because isEnabled() below decides whether anything is written.
    updateInternalFlags();
    // Leaving out a disabled property or a missing list counts as success, so the rest of the file
    // is still written.
    if (!isEnabled() || !mAttributes)
        return 0;
    return QZ_LOG_FAILURE(xml.writeChild(getNODE_PROP(), [&] { return mAttributes->writeXml(xml); }));
}

int DmlAttrsProperty::readPropertyFromXml(XmlHelper& xml)
{
    // A missing list reads nothing and succeeds, whereas setValueFromString() answers false for
    // it.
    return mAttributes ? QZ_LOG_FAILURE(mAttributes->readXml(xml)) : 0;
}

QString DmlAttrsProperty::valueAsString(UnitsEnum units) const
{
    return attributesText(DmlAttributes::TextMode::Editor, units);
}

bool DmlAttrsProperty::setValueFromString(const QString& text)
{
    // The text comes without units, so None is passed on.
    return mAttributes && mAttributes->valueFromString(text, UnitsEnum::None);
}

} // namespace Tilvane::Properties
