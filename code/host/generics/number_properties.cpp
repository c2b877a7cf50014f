/*
 * Keeps int and float values, with their limits, in a unit of their own and converts them at the
 * edges: when they are set, shown, validated or stored as XML. The conversions go through
 * converted, which rounds for int and saturates for both types. The XML form is shared by both
 * classes: a value attribute plus the name of the unit it was written in, so that reading can
 * convert back whatever unit was used for writing.
 */
#include "generics/number_validator.h"
#include "system/numbers.h"

#include <quemora/properties.h>
#include <quemora/xml_helper.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace QuemoraGenerics::Properties {
namespace {

using Units::UnitsEnum;

// Shared by writeNumber and readNumber. Files written under another name would lose their unit
// silently, and their numbers would be taken as being in the property's own unit.
constexpr const char* unitsAttribute = "units";

/// Converts the number as it was typed, so that 0.1 inch is 2.54 mm. Saturates instead of overflowing.
template <class Number>
Number converted(Number value, UnitsEnum from, UnitsEnum to)
{
    // A value without a unit has nothing to convert. Equal units return early, so the value comes
    // back exactly, without a trip through double.
    if (from == to || from == UnitsEnum::None || to == UnitsEnum::None)
        return value;
    // The range is symmetric, so a converted int goes no lower than -2147483647. The clamp must
    // come before the cast, because casting a double outside the target's range is undefined.
    constexpr double limit = std::numeric_limits<Number>::max();
    // Rounds to the nearest whole number: 2 inches are 50.8 mm and become 51, where a plain cast
    // would give 50.
    if constexpr (std::is_integral_v<Number>)
        return Number(std::clamp(std::round(Units::units2Units(value, from, to)), -limit, limit));
    else
        return Number(std::clamp(Units::units2Units(Quemora::widen(value), from, to), -limit, limit));
}

template <class Number>
bool assignParsed(Number& member, const QString& text)
{
    const std::optional<Number> number = Quemora::parseNumber<Number>(text);
    // Text that is no number leaves the member as it was.
    member = number.value_or(member);
    return number.has_value();
}

} // namespace

NumberProperty::NumberProperty(QString name, QString displayName, QString description, bool editable,
                               UnitsEnum units, PropertyCallbacksData callbacks)
    : Property(std::move(name), std::move(displayName), std::move(description), editable,
               std::move(callbacks))
    , mUnits(units)
{}

template <class Number>
int NumberProperty::writeNumber(XmlHelper& xml, Number value) const
{
    // A global unit set on the document wins over the property's own.
    const UnitsEnum written = xml.getGlobalUnits() == UnitsEnum::None ? mUnits : xml.getGlobalUnits();
    const int status = xml.writeAttribute(XmlHelper::getATTR_VAL(), converted(value, mUnits, written));
    // A property without a unit writes only its number, which converted has passed through
    // unchanged.
    if (status != 0 || mUnits == UnitsEnum::None)
        return status;
    return xml.writeAttribute(unitsAttribute, Units::enum2Name(written));
}

template <class Number>
int NumberProperty::readNumber(XmlHelper& xml, Number& value) const
{
    // The property's own unit stands when the file names none, because readAttribute leaves its
    // target alone for a missing attribute.
    UnitsEnum written = mUnits;
    int status = xml.readAttribute(unitsAttribute, written);
    // A missing value is no error: the status is 0 and the current value stays.
    if (status != 0 || !xml.hasAttribute(XmlHelper::getATTR_VAL()))
        return status;
    status = xml.readAttribute(XmlHelper::getATTR_VAL(), value);
    // For a property in mm, a 1 written in inches becomes 25 as an int and 25.4 as a float. After
    // a failed read the value must not be converted, since it is still the old one in the
    // property's own unit.
    if (status == 0)
        value = converted(value, written, mUnits);
    return status;
}

IntProperty::IntProperty(QString name, QString displayName, QString description, bool editable, int& member,
                         UnitsEnum units, PropertyCallbacksData callbacks, int minimum, int maximum)
    : NumberProperty(std::move(name), std::move(displayName), std::move(description), editable, units,
                     std::move(callbacks))
    , mMember(member)
    , mMinimum(minimum)
    , mMaximum(maximum)
{}

// Does not apply the limits; they only reach the input field, through inputValidator.
void IntProperty::setValue(int value, UnitsEnum from)
{
    mMember = converted(value, from, units());
}

int IntProperty::readPropertyFromXml(XmlHelper& xml)
{
    return readNumber(xml, mMember);
}

int IntProperty::writeValue(XmlHelper& xml)
{
    return writeNumber(xml, mMember);
}

std::unique_ptr<QValidator> IntProperty::inputValidator(UnitsEnum wanted) const
{
    return std::make_unique<Quemora::NumberValidator<int>>(converted(mMinimum, units(), wanted),
                                                           converted(mMaximum, units(), wanted));
}

QString IntProperty::valueAsString(UnitsEnum wanted) const
{
    return QString::number(converted(mMember, units(), wanted));
}

// Takes the number as being in the property's own unit and returns false, with the member
// unchanged, if the text cannot be parsed.
bool IntProperty::setValueFromString(const QString& text)
{
    return assignParsed(mMember, text);
}

FloatProperty::FloatProperty(QString name, QString displayName, QString description, bool editable,
                             float& member, UnitsEnum units, PropertyCallbacksData callbacks, float minimum,
                             float maximum)
    : NumberProperty(std::move(name), std::move(displayName), std::move(description), editable, units,
                     std::move(callbacks))
    , mMember(member)
    , mMinimum(minimum)
    , mMaximum(maximum)
{}

// Gives code outside this file access to converted, which is local to it.
float FloatProperty::inUnits(float value, UnitsEnum from, UnitsEnum to)
{
    return converted(value, from, to);
}

float FloatProperty::minVal(UnitsEnum wanted) const
{
    return converted(mMinimum, units(), wanted);
}

float FloatProperty::maxVal(UnitsEnum wanted) const
{
    return converted(mMaximum, units(), wanted);
}

void FloatProperty::setValue(float value, UnitsEnum from)
{
    mMember = converted(value, from, units());
}

int FloatProperty::readPropertyFromXml(XmlHelper& xml)
{
    return readNumber(xml, mMember);
}

int FloatProperty::writeValue(XmlHelper& xml)
{
    return writeNumber(xml, mMember);
}

std::unique_ptr<QValidator> FloatProperty::inputValidator(UnitsEnum wanted) const
{
    // A limit that went through other units may be a rounding step off: 1 micron must stay 0.001 mm.
    const auto loosened = [](float limit, float direction) {
        // Zero stays exact, since a minimum of 0 moved one step down would let a tiny negative
        // number in.
        return limit == 0 ? limit : std::nextafter(limit, direction);
    };
    // Stepping towards the largest float instead of infinity keeps a limit that is already the
    // largest float finite.
    constexpr float largest = std::numeric_limits<float>::max();
    return std::make_unique<Quemora::NumberValidator<float>>(loosened(minVal(wanted), -largest),
                                                             loosened(maxVal(wanted), largest));
}

QString FloatProperty::valueAsString(UnitsEnum wanted) const
{
    return Quemora::decimalText(converted(mMember, units(), wanted));
}

bool FloatProperty::setValueFromString(const QString& text)
{
    return assignParsed(mMember, text);
}

} // namespace QuemoraGenerics::Properties
