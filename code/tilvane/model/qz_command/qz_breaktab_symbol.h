#pragma once

#include "model/qz_command/qz_dml_symbol.h"
#include "model/qz_command/qz_mouse_bites.h"
#include "model/qz_command/qz_option_set.h"

#include <quemora/dml_breaktab.h>

#include <QMetaType>

namespace Tilvane {

using BreakTabType = dml_brktab_type;

/// The shape of one break tab. Its lengths are in the units of its owner, the command that provides its
/// properties; it keeps no pointer to that command, so it is copied like any value.
class BreakTabSymbol : public DmlSymbol
{
public:
    struct Values
    {
        BreakTabType type = BreakTabType::Simple;
        float tabLength = 0.01f;
        float exitEntryLength = 0.001f;
        int exitEntryAngle = 30; ///< degrees
        MouseBitesParams mouseBites;

        bool operator==(const Values&) const = default;
    };

    static constexpr OptionSet<7> types{"type",
                                        {{Breaktab::breaktabTypeToName[0]},
                                         {Breaktab::breaktabTypeToName[1]},
                                         {Breaktab::breaktabTypeToName[2]},
                                         {Breaktab::breaktabTypeToName[3]},
                                         {Breaktab::breaktabTypeToName[4]},
                                         {Breaktab::breaktabTypeToName[5]},
                                         {Breaktab::breaktabTypeToName[6]}}};

    BreakTabSymbol() = default;
    /// From a break tab of the host, with lengths in `units`. Mouse-bite values that the type does not use
    /// keep their defaults.
    BreakTabSymbol(const dml_brktab_params& params, UnitsEnum units);

    const Values& values() const { return mValues; }
    void setValues(BreakTabType type, float tabLength, float exitEntryLength, int exitEntryAngle,
                   const MouseBitesParams& mouseBites);
    BreakTabType type() const { return mValues.type; }

    /// What the user calls the tab. Making the properties gives a nameless tab the name of its type.
    const QString& tabName() const { return mTabName; }
    void setTabName(const QString& name) { mTabName = name; }

    bool hasMouseBites() const;
    bool hasEdgeHoles() const { return type() == BreakTabType::MultiPerforated; }
    bool hasExitEntry() const;
    bool isAngled() const;

    void addProperties(PropertyGroup* group, const PropertyCallbacksData& callbacks) override;

    /// Whether the host can cut the tab.
    bool validate(UnitsEnum units) const;
    /// The same, had the property that value. A key that is none of the tab's values changes nothing.
    bool isValidValue(const QString& key, const QVariant& value, UnitsEnum units) const;
    /// Whether the property is one of the values that the host judges a tab by.
    static bool isValueKey(const QString& key);

    bool operator==(const BreakTabSymbol&) const = default;

private:
    QString mTabName;
    Values mValues;
};

} // namespace Tilvane

Q_DECLARE_METATYPE(const Tilvane::BreakTabSymbol*)
