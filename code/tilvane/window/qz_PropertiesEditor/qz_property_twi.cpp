/*
 * Supplies what one row of the property tree shows, reading it from the row's property whenever
 * the view asks. data() hands out the property itself under its own role and otherwise splits by
 * column: the name side gives label, tool tip and lock picture, the value side the formatted text.
 * The units are fetched from the provider in the same query, so a switch of units shows with the
 * next one.
 */
#include "window/qz_PropertiesEditor/qz_property_twi.h"

#include "model/qz_gen/qz_text.h"
#include "model/qz_properties/qz_attrs_property.h"

#include <quemora/properties.h>

#define QZ_CATALOG "qz_PropertiesEditor"

namespace Tilvane {
namespace {

/// The lines that tell the type and, for a number, its range.
QStringList typeLines(const BaseProperty& property, UnitsEnum units)
{
    // The casts below are unchecked, so a property's type tag must agree with its class.
    switch (property.getPropertyType()) {
    case Types_Enum::Int: {
        const auto& number = static_cast<const IntProperty&>(property);
        return {QZ_TEXT(1065, "type        : integer"),
                QZ_TEXT(1068, "range       : [%1..%2]").arg(number.minVal()).arg(number.maxVal())};
    }
    case Types_Enum::Float: {
        const auto& number = static_cast<const FloatProperty&>(property);
        // The limits are asked for in the displayed units, to be comparable with the value in the
        // cell.
        return {QZ_TEXT(1072, "type        : float"),
                QZ_TEXT(1080, "range       : [%1..%2]").arg(number.minVal(units)).arg(number.maxVal(units))};
    }
    case Types_Enum::Bool:
        return {QZ_TEXT(1084, "type        : boolean")};
    case Types_Enum::Text:
        return {QZ_TEXT(1087, "type        : text")};
    case Types_Enum::TextWithOptions:
        return {QZ_TEXT(1090, "type        : text with options")};
    case Types_Enum::Options:
        return {QZ_TEXT(1093, "type        : option")};
    case Types_Enum::Layer:
        return {QZ_TEXT(1096, "type        : layers filter")};
    case Types_Enum::Attributes:
        return {QZ_TEXT(1099, "type        : ODB++ attributes")};
    case Types_Enum::Symbol:
        return {QZ_TEXT(1102, "type        : feature symbol")};
    // Other kinds add no line, and the tool tip ends after the description.
    default:
        return {};
    }
}

QString nameToolTip(const BaseProperty& property, UnitsEnum units)
{
    if (property.getPropertyType() == Types_Enum::Group)
        return property.desc();
    const QStringList lines{QZ_TEXT(1060, "name        : %1").arg(property.displayName()),
                            QZ_TEXT(1061, "description : %1").arg(property.desc())};
    // An integer from 0 to 5 gives four lines: name, description, type and the range [0..5].
    return (lines + typeLines(property, units)).join('\n');
}

/// The value, with those separators between the terms of a layer filter and between attributes.
QString valueText(const BaseProperty& property, UnitsEnum units, const char* termSeparator,
                  const char* attributeSeparator)
{
    // The pattern replaced here is a backslash followed by an n, two characters of the text and
    // not a line break.
    if (const auto* attributes = dynamic_cast<const Properties::DmlAttrsProperty*>(&property))
        return attributes->attributesText(DmlAttributes::TextMode::Display, units)
            .replace("\\n", attributeSeparator);
    QString text = property.valueAsString(units);
    // A filter (a&b) reads "a and b" in the cell and takes two lines in the tool tip.
    if (property.getPropertyType() == Types_Enum::Layer)
        text.remove('(').remove(')').replace('&', termSeparator);
    return text;
}

QString unitLabel(const BaseProperty& property, UnitsEnum units)
{
    // The property's own units decide whether there is a label; the displayed units decide what it
    // says.
    const auto* length = dynamic_cast<const UnitsSensitiveEntity_Interface*>(&property);
    return length && length->units() != UnitsEnum::None ? ' ' + Units::toNotification(units) : QString();
}

} // namespace

PropertyEditorTWI::PropertyEditorTWI(QTreeWidgetItem* parent, BaseProperty* property,
                                     const UnitsSensitiveEntity_Interface* unitsProvider)
    : mProperty(property)
    , mUnitsProvider(unitsProvider)
{
    // Joining the tree is the last step, so a query that it causes finds the members and flags
    // already set.
    setFlags(flags() | Qt::ItemIsEditable);
    parent->addChild(this);
}

QVariant PropertyEditorTWI::data(int column, int role) const
{
    // The paths below dereference the property unchecked, so a row that has forgotten it must
    // leave here.
    if (!mProperty)
        return QTreeWidgetItem::data(column, role);
    if (role == propertyRole)
        return QVariant::fromValue(mProperty);
    return column == NameColumn ? nameData(role) : valueData(role);
}

QVariant PropertyEditorTWI::nameData(int role) const
{
    if (role == Qt::DisplayRole)
        return mProperty->displayName();
    if (role == Qt::ToolTipRole)
        return nameToolTip(*mProperty, units());
    if (role == Qt::DecorationRole) {
        if (const auto* value = dynamic_cast<const Property*>(mProperty); value && !value->isEditable())
            return QIcon(":/Tilvane/Resources/Lock.png");
    }
    return {};
}

QVariant PropertyEditorTWI::valueData(int role) const
{
    if (role == Qt::DisplayRole)
        return valueText(*mProperty, units(), " and ", "; ") + unitLabel(*mProperty, units());
    // The tool tip leaves out the unit, and a shape gets no tool tip.
    if (role == Qt::ToolTipRole && mProperty->getPropertyType() != Types_Enum::Shape)
        return valueText(*mProperty, units(), "\n", "\n");
    return {};
}

UnitsEnum PropertyEditorTWI::units() const
{
    return mUnitsProvider ? mUnitsProvider->units() : UnitsEnum::None;
}

} // namespace Tilvane
