/*
 * Ties a value to an attribute definition of the host's library and converts it from and to text.
 * The definition's type decides how a text is parsed and printed, and lengths are held in the
 * definition's own units until they are printed. Text that does not parse as the wanted number is
 * stored and printed unchanged, so nothing typed is lost. Without a definition, texts come out
 * empty and given text is ignored.
 */
#include "model/qz_command/qz_dml_attribute.h"

#include "model/qz_gen/qz_length.h"
#include "model/qz_gen/qz_status.h"

#include <quemora/dml_attributes.h>
#include <quemora/dml_data.h>

namespace Tilvane {
namespace {

// Goes from name to number to definition. The chain of && stops at the first failure, so no step
// runs with an id or number that the step before did not deliver.
const dml_attribute* findDefinition(const QString& name)
{
    int libraryId = -1;
    int number = -1;
    const dml_attribute* definition = nullptr;
    const bool found =
        QZ_CHECK_AS(dml__data_lib_get_id(&libraryId) == 0, "status == 0")
        && QZ_CHECK_AS(dml__atr_name2num(libraryId, qPrintable(name), &number) == 0 && number >= 0,
                       "status == 0 && atr_num >= 0")
        && QZ_CHECK_AS(dml__atr_num2attr(libraryId, number, &definition) == 0 && definition,
                       "status == 0 && ((ullong)(atr) > 1000)");
    return found ? definition : nullptr;
}

bool isLength(const dml_attribute* definition)
{
    return definition && definition->type == dml_attr_type::Float
           && definition->unitsKind != gen_units_kind::None;
}

// "12" gives 12, while "12.5" and an empty text give nothing.
std::optional<int> asInteger(const QVariant& value)
{
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

std::optional<double> asReal(const QVariant& value)
{
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    // Qt parses "inf" and "nan" as numbers. They are refused here and so stay texts.
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

template <class Number>
QVariant numberOrText(std::optional<Number> number, const QString& text)
{
    return number ? QVariant(*number) : QVariant(text);
}

/// A number, or a number and the name of its units, in the attribute's units.
QVariant readLength(const QString& text, gen_units_kind wanted)
{
    // "5 mil" has two parts and is converted to the wanted units. "5" has one and is taken to be
    // in those units already. Three or more parts are no number, so the whole text is kept.
    const QStringList parts = text.split(' ', Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return numberOrText(asReal(text), text);
    const std::optional<double> number = asReal(parts[0].trimmed());
    const gen_units_kind given = gen__quemora_get_str_units(qPrintable(parts[1].trimmed()));
    // An unknown unit keeps the text whole, so the number is not stored as if it were in the
    // attribute's units.
    if (!number || given == gen_units_kind::None)
        return text;
    return narrowed(gen__quemora_units_convert_2(*number, given, wanted));
}

} // namespace

DmlAttribute::DmlAttribute(const QString& name, QVariant value)
    : mDefinition(findDefinition(name))
    , mValue(std::move(value))
{}

// Keeps the address, so the definition must outlive this object and its copies. Equality compares
// that address too, not the definition's contents.
DmlAttribute::DmlAttribute(const dml_attribute& definition, QVariant value)
    : mDefinition(&definition)
    , mValue(std::move(value))
{}

QString DmlAttribute::name() const
{
    return mDefinition ? QString::fromLocal8Bit(mDefinition->name) : QString();
}

QString DmlAttribute::prompt() const
{
    return mDefinition ? QString::fromLocal8Bit(mDefinition->prompt) : QString();
}

// An unknown name is a success with an empty `type`; a failed call returns its status and leaves
// `type` as it was. Callers have to test both.
int DmlAttribute::queryType(std::optional<dml_attr_type>& type) const
{
    dml_attr_type found = dml_attr_type::Flag;
    bool exists = false;
    QZ_TRY(dml__atr_name2type(mDefinition ? mDefinition->name : "", &found, &exists));
    type = exists ? std::optional(found) : std::nullopt;
    return 0;
}

QString DmlAttribute::valueToString(UnitsEnum units, bool withUnit) const
{
    if (!mDefinition)
        return {};
    switch (mDefinition->type) {
    case dml_attr_type::Flag:
        return {};
    case dml_attr_type::Text:
    case dml_attr_type::Option:
        return mValue.toString();
    case dml_attr_type::Integer: {
        const std::optional<int> number = asInteger(mValue);
        return number ? QString::number(*number) : mValue.toString();
    }
    case dml_attr_type::Float:
        return floatToString(units, withUnit);
    }
    // Reached only when the host's type is none of the five cases above.
    QZ_INTERNAL_ERROR("0");
    return {};
}

QString DmlAttribute::floatToString(UnitsEnum units, bool withUnit) const
{
    const std::optional<double> number = asReal(mValue);
    if (!number)
        return mValue.toString();
    if (!isLength(mDefinition))
        return QString::number(narrowed(*number), 'f', 6);

    const double length =
        gen__quemora_units_convert_2(narrowed(*number), mDefinition->unitsKind, Units::systemOf(units));
    // Inch and mm get six decimals because three would lose small lengths: 0.0004 prints as
    // 0.000400 and not as 0.000.
    const int decimals = units == UnitsEnum::Inch || units == UnitsEnum::Mm ? 6 : 3;
    const QString text = QString::number(length, 'f', decimals);
    // The space is what readLength splits on when such a text is read back.
    return withUnit ? text + ' ' + unitsText(units) : text;
}

void DmlAttribute::valueFromString(const QString& text)
{
    if (!mDefinition)
        return;
    switch (mDefinition->type) {
    case dml_attr_type::Flag:
        break;
    case dml_attr_type::Text:
    case dml_attr_type::Option:
        mValue = text;
        break;
    case dml_attr_type::Integer:
        mValue = numberOrText(asInteger(text), text);
        break;
    case dml_attr_type::Float:
        mValue = isLength(mDefinition) ? readLength(text, mDefinition->unitsKind)
                                       : numberOrText(asReal(text), text);
        break;
    }
}

QString DmlAttribute::unitsText(UnitsEnum units) const
{
    // A value kept as text has no units, even for a length attribute. The XML code takes an empty
    // result as the sign that no unit applies.
    if (!isLength(mDefinition) || !asReal(mValue))
        return {};
    return QLatin1String(gen__quemora_cur_units_str(mDefinition->unitsKind, Units::systemOf(units)));
}

} // namespace Tilvane
