/*
 * Fills a break tab from host parameters, offers its values as properties and has the host judge
 * them. The type decides which values count, through hasMouseBites, hasEdgeHoles and isAngled. A
 * single helper maps property names to values, and both isValidValue and isValueKey rest on it, so
 * a value property added in addProperties needs an entry there too. Lengths are plain numbers in
 * the owner's units and become host units only when validate passes them on.
 */
#include "model/qz_command/qz_breaktab_symbol.h"

#include "model/qz_command/qz_command.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"
#include "model/qz_properties/qz_property_builder.h"
#include "model/qz_properties/qz_symbol_property.h"

#define QZ_CATALOG "qz_command"

namespace Tilvane {
namespace {

using enum dml_brktab_type;

/// Stores the value of a property; false for a key that is none of the values.
bool store(BreakTabSymbol::Values& values, const QString& key, const QVariant& value)
{
    MouseBitesParams& bites = values.mouseBites;
    // The table points into the values passed in, so it is built on each call. Its keys have to
    // match the names that addProperties gives.
    const std::pair<const char*, float*> lengths[] = {
        {"lenghtOfTab", &values.tabLength},
        {"exitEntryLength", &values.exitEntryLength},
        {"diameter", &bites.diameter},
        {"edgeDiameter", &bites.edgeDiameter},
        {"edgeEntry", &bites.edgeEntry},
        {"offsetFromBoardProfile", &bites.offsetFromBoardProfile},
        {"spacingBetweenBytes", &bites.spacingBetweenBytes},
    };
    for (const auto& [name, length] : lengths) {
        if (sameName(key, name)) {
            *length = floatValue(value);
            return true;
        }
    }
    if (sameName(key, "type"))
        values.type = BreakTabType{optionValue(value, BreakTabSymbol::types.texts())};
    else if (sameName(key, "exitEntryAngle"))
        values.exitEntryAngle = intValue(value);
    else if (sameName(key, "count"))
        bites.count = intValue(value);
    else
        return false;
    return true;
}

} // namespace

BreakTabSymbol::BreakTabSymbol(const dml_brktab_params& params, UnitsEnum units)
{
    const auto length = [units](int pixels) { return narrowed(Units::pixels2Units(pixels, units)); };
    setUnits(units);
    // The type has to be stored before hasMouseBites and hasEdgeHoles are asked below, since they
    // read it from mValues. The empty last argument puts the mouse bites at their defaults.
    setValues(params.type, length(params.length), length(params.exitEntryLength), params.exitEntryAngle, {});

    MouseBitesParams& bites = mValues.mouseBites;
    if (hasMouseBites()) {
        bites.count = params.holeCount;
        bites.diameter = length(params.holeDiameter);
        bites.offsetFromBoardProfile = length(params.holeOffset);
        bites.spacingBetweenBytes = length(params.holeSpacing);
    }
    // Of the types with mouse bites, only MultiPerforated also takes the edge values.
    if (hasEdgeHoles()) {
        bites.edgeDiameter = length(params.edgeDiameter);
        bites.edgeEntry = length(params.edgeEntry);
    }
}

// Takes the values unchecked; validate is the judge. The tab name stays, even when it was made
// from an earlier type.
void BreakTabSymbol::setValues(BreakTabType type, float tabLength, float exitEntryLength, int exitEntryAngle,
                               const MouseBitesParams& mouseBites)
{
    mValues = {type, tabLength, exitEntryLength, exitEntryAngle, mouseBites};
}

bool BreakTabSymbol::hasMouseBites() const
{
    return type() == Perforated || type() == MultiPerforated || type() == InvertedPerforated
           || type() == AngledPerforated;
}

// Angled and AngledPerforated count through isAngled; Simple, Perforated and MultiPerforated do
// not.
bool BreakTabSymbol::hasExitEntry() const
{
    return type() == Inverted || type() == InvertedPerforated || isAngled();
}

bool BreakTabSymbol::isAngled() const
{
    return type() == Angled || type() == AngledPerforated;
}

void BreakTabSymbol::addProperties(PropertyGroup* group, const PropertyCallbacksData& callbacks)
{
    if (!group)
        return;
    // A provider that is null or no Command leaves the owner null, and the lengths are then taken
    // to be in inches.
    const auto* owner = dynamic_cast<const Command*>(callbacks.provider);
    const UnitsEnum ownerUnits = owner ? owner->units() : UnitsEnum::Inch;
    setUnits(ownerUnits);
    // The name is filled in before the "symName" property is built from it. It is done once only,
    // so a later change of type does not rename the tab.
    if (mTabName.isEmpty())
        mTabName = QLatin1String(types.word(type()).word);

    PropertyListBuilder add(*group, callbacks, ownerUnits);
    add.property<Properties::DmlSymbolProperty>("symName", QZ_TEXT(3905, "Break tab type"), mTabName, this);
    // Shown but not edited on its own: another tab is picked through "symName".
    add.options("type", QZ_TEXT(3917, "Break tab type"), mValues.type).readOnly();
    add.length("lenghtOfTab", QZ_TEXT(3923, "Break tab length"), mValues.tabLength, 0_inch, 100_inch);
    add.integer("exitEntryAngle", QZ_TEXT(3930, "Angle of exit / entry"), mValues.exitEntryAngle, 0, 360);
    add.length("exitEntryLength", QZ_TEXT(3937, "Length of exit / entry"), mValues.exitEntryLength, 0_inch,
               100_inch);

    MouseBitesParams& bites = mValues.mouseBites;
    // The group is added for each type, with or without holes, so the set of properties does not
    // depend on the type.
    PropertyListBuilder holes = add.group("MouseBytes", QZ_TEXT(3945, "Mouse bites parameters"));
    holes.integer("count", QZ_TEXT(3951, "Number of mouse bites"), bites.count, 0, 1000);
    holes.length("diameter", QZ_TEXT(3957, "Diameter of mouse bite hole"), bites.diameter, 0_inch, 100_inch);
    // The only length here with a negative lower limit, so the holes can be offset to either side
    // of the profile.
    holes.length("offsetFromBoardProfile", QZ_TEXT(3964, "Offset of mouse bite"),
                 bites.offsetFromBoardProfile, -100_inch, 100_inch);
    holes.length("spacingBetweenBytes", QZ_TEXT(3972, "Spacing between mouse bites"),
                 bites.spacingBetweenBytes, 0_inch, 100_inch);
    holes.length("edgeDiameter", QZ_TEXT(3979, "Edge diameter of mouse bites"), bites.edgeDiameter, 0_inch,
                 100_inch);
    holes.length("edgeEntry", QZ_TEXT(3986, "Edge Entry for mouse bites"), bites.edgeEntry, 0_inch, 100_inch);
}

bool BreakTabSymbol::validate(UnitsEnum units) const
{
    // A type outside the list is turned down here and never reaches the host.
    if (!QZ_CHECK_AS(types.contains(type()), "mType != mType"))
        return false;
    // Values that the type does not use go to the host as 0, so leftovers from another type cannot
    // spoil the verdict. A Simple tab that still holds a hole diameter of 0.5 sends 0 for it.
    const auto pixelsIf = [units](bool used, float length) {
        return used ? Units::units2Pixels(length, units) : 0;
    };
    const MouseBitesParams& bites = mValues.mouseBites;
    const bool perforated = hasMouseBites();
    const int exitEntry = pixelsIf(perforated || type() == Inverted, mValues.exitEntryLength);
    const int status = dml__brktab_validate_brk_params(
        type(), Units::units2Pixels(mValues.tabLength, units), 0, exitEntry,
        isAngled() ? mValues.exitEntryAngle : 0, perforated ? bites.count : 0,
        pixelsIf(perforated, bites.diameter), pixelsIf(perforated, bites.spacingBetweenBytes),
        pixelsIf(hasEdgeHoles(), bites.edgeDiameter), exitEntry, false);
    return status == 0;
}

bool BreakTabSymbol::isValidValue(const QString& key, const QVariant& value, UnitsEnum units) const
{
    BreakTabSymbol changed = *this;
    // The change is made to a copy, so the tab itself stays as it is. For an unknown key the
    // answer is the verdict on the present tab, which may be false; isValueKey tells such keys
    // apart.
    store(changed.mValues, key, value);
    return changed.validate(units);
}

bool BreakTabSymbol::isValueKey(const QString& key)
{
    Values unused;
    // Only the returned flag matters. The null value is converted into a scratch object that is
    // then dropped.
    return store(unused, key, {});
}

} // namespace Tilvane
