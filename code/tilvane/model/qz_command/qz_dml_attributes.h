#pragma once

#include "model/qz_command/qz_dml_attribute.h"

#include <quemora/base_property.h>
#include <quemora/xml_helper.h>

#include <vector>

namespace Tilvane {

/// The attributes that the host is to give to what a command adds.
class DmlAttributes : public QuemoraGenerics::ValueFromOrValueToString_Interface, public XML_Interface
{
public:
    /// Stands between the entries of the text form: a backslash and an "n", not a line break.
    static constexpr const char* separator = "\\n";

    const std::vector<DmlAttribute>& list() const { return mList; }
    /// Unless an equal one is in the list.
    void addAttribute(const DmlAttribute& attribute);

    /// Each entry is "name" or "name=value". For display, the host may be set to show prompts for names.
    QString valueToString(TextMode mode, UnitsEnum units) const override;
    bool valueFromString(const QString& text, UnitsEnum units) override;
    void copyFrom(const ValueFromOrValueToString_Interface& other) override;

    /// Appends to the list.
    int readXml(XmlHelper& xml) override;
    int writeXml(XmlHelper& xml) override;

    bool operator==(const DmlAttributes& other) const { return mList == other.mList; }

private:
    std::vector<DmlAttribute> mList;
};

} // namespace Tilvane
