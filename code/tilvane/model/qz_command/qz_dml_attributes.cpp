/*
 * Holds a command's attributes in order and converts the whole list from and to its text and XML
 * forms, leaving each single value to DmlAttribute. Reading a text replaces the list, while
 * reading XML adds to it. Only addAttribute looks for duplicates; both readers append whatever
 * they find.
 */
#include "model/qz_command/qz_dml_attributes.h"

#include "model/qz_gen/qz_status.h"

#include <quemora/dml_attributes.h>
#include <quemora/dml_data.h>
#include <quemora/gen_config.h>

#include <algorithm>

namespace Tilvane {
namespace {

// The name and units are checked before anything is appended, so a bad element adds no entry.
// Entries from earlier elements stay in the list.
int readAttribute(XmlHelper& xml, int libraryId, std::vector<DmlAttribute>& list)
{
    QString name;
    QString value;
    QString units;
    QZ_TRY(xml.readAttribute("name", name));
    QZ_TRY(xml.readAttribute("value", value));
    QZ_TRY(xml.readAttribute("units", units));

    int number = -1;
    const dml_attribute* definition = nullptr;
    QZ_TRY(dml__atr_name2num(libraryId, qPrintable(name), &number));
    if (number < 0)
        return xml.reportError(QStringLiteral("unknown attribute \"%1\"").arg(name));
    QZ_TRY(dml__atr_num2attr(libraryId, number, &definition));
    if (!units.isEmpty() && gen__quemora_get_str_units(qPrintable(units)) == gen_units_kind::None)
        return xml.reportError(QStringLiteral("unknown units \"%1\" of attribute \"%2\"").arg(units, name));

    // The value is first stored without units, which shows whether it is a number. For "5" with
    // units "mil", the second pass reads "5 mil" and converts it; a text such as "abc" is left as
    // the first pass stored it.
    DmlAttribute& attribute = list.emplace_back(*definition, QVariant());
    attribute.valueFromString(value);
    // Only a length that is a number has units to be converted from.
    if (!units.isEmpty() && !attribute.unitsText(UnitsEnum::None).isEmpty())
        attribute.valueFromString(value + ' ' + units);
    return 0;
}

// Number and unit are written as separate XML attributes, as readAttribute expects them. A flag
// gets its name only.
int writeAttribute(XmlHelper& xml, const DmlAttribute& attribute)
{
    const QString value = attribute.valueToString(xml.getGlobalUnits(), false);
    const QString units = attribute.unitsText(xml.getGlobalUnits());
    QZ_TRY(xml.writeAttribute("name", attribute.name()));
    if (!value.isEmpty())
        QZ_TRY(xml.writeAttribute("value", value));
    if (!units.isEmpty())
        QZ_TRY(xml.writeAttribute("units", units));
    return 0;
}

} // namespace

void DmlAttributes::addAttribute(const DmlAttribute& attribute)
{
    // Equal means the same definition and the same value, so one attribute can be listed twice
    // with different values.
    if (std::ranges::find(mList, attribute) == mList.end())
        mList.push_back(attribute);
}

QString DmlAttributes::valueToString(TextMode mode, UnitsEnum units) const
{
    bool byPrompt = false;
    // Prompts are for display only. Other modes write names, because valueFromString looks entries
    // up by name.
    if (!mList.empty() && mode == TextMode::Display) {
        bool found = false;
        const int status = gen__cfg_get("edt_disp_attr_by_prompt", &byPrompt, &found);
        if (!QZ_CHECK(status == 0 && found))
            return {};
    }

    QStringList entries;
    for (const DmlAttribute& attribute : mList) {
        std::optional<dml_attr_type> type;
        // An attribute whose type cannot be found is left out and the rest are still listed.
        // writeXml is stricter and stops when the query itself fails.
        if (!QZ_CHECK_AS(attribute.queryType(type) == 0 && type, "status == 0 && atr_exist"))
            continue;
        const QString label = byPrompt ? attribute.prompt() : attribute.name();
        entries.append(type == dml_attr_type::Flag ? label
                                                   : label + '=' + attribute.valueToString(units, true));
    }
    return entries.join(QLatin1String(separator));
}

bool DmlAttributes::valueFromString(const QString& text, UnitsEnum /*units*/)
{
    // Cleared before the library is asked, so a failure leaves the list empty.
    mList.clear();
    if (text.isEmpty())
        return true;
    int libraryId = -1;
    if (!QZ_CHECK_AS(dml__data_lib_get_id(&libraryId) == 0, "status == 0"))
        return false;
    // Only the first "=" divides an entry: "a=b=c" is the name "a" with the value "b=c". An
    // unknown name still adds an entry, one without a definition, and the result is true all the
    // same.
    for (const QString& entry : text.split(QLatin1String(separator), Qt::SkipEmptyParts))
        mList.emplace_back(entry.section('=', 0, 0).trimmed())
            .valueFromString(entry.section('=', 1).trimmed());
    return true;
}

void DmlAttributes::copyFrom(const ValueFromOrValueToString_Interface& other)
{
    if (const auto* source = dynamic_cast<const DmlAttributes*>(&other))
        mList = source->mList;
}

int DmlAttributes::readXml(XmlHelper& xml)
{
    int libraryId = -1;
    QZ_REQUIRE_AS(dml__data_lib_get_id(&libraryId) == 0 && libraryId >= 0, "status == 0 && lib_id >= 0");
    return QZ_LOG_FAILURE(xml.forEachChild("Attr", [&] { return readAttribute(xml, libraryId, mList); }));
}

int DmlAttributes::writeXml(XmlHelper& xml)
{
    // An empty list writes nothing at all, not even its name.
    if (mList.empty())
        return 0;
    QZ_TRY(xml.writeAttribute("name", "Attributes"));
    for (const DmlAttribute& attribute : mList) {
        std::optional<dml_attr_type> type;
        QZ_TRY(attribute.queryType(type));
        if (type)
            QZ_TRY(xml.writeChild("Attr", [&] { return writeAttribute(xml, attribute); }));
    }
    return 0;
}

} // namespace Tilvane
