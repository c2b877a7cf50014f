#pragma once

#include "model/qz_gen/qz_host_types.h"

#include <QVariant>

#include <optional>

enum class dml_attr_type : int;
struct dml_attribute;

namespace Tilvane {

/// An attribute of the host's library with a value: a text, an int, a float in the attribute's own units,
/// or none for a flag. A text given for a number that is none is kept as that text.
class DmlAttribute
{
public:
    /// Logs, and has no definition, when the library does not know the name.
    explicit DmlAttribute(const QString& name, QVariant value = {});
    DmlAttribute(const dml_attribute& definition, QVariant value);

    /// The host's; null when the lookup failed.
    const dml_attribute* definition() const { return mDefinition; }
    QString name() const;
    QString prompt() const;
    const QVariant& value() const { return mValue; }
    /// Asks the library by name; nothing for an attribute that it does not know.
    int queryType(std::optional<dml_attr_type>& type) const;

    /// A length is given in the system that the units belong to.
    QString valueToString(UnitsEnum units, bool withUnit) const;
    /// A length may be followed by the name of its units.
    void valueFromString(const QString& text);
    /// The units of valueToString; empty for what is no length.
    QString unitsText(UnitsEnum units) const;

    bool operator==(const DmlAttribute&) const = default;

private:
    QString floatToString(UnitsEnum units, bool withUnit) const;

    const dml_attribute* mDefinition = nullptr;
    QVariant mValue;
};

} // namespace Tilvane
