/*
 * Places break tabs along a board's profile through one host command, and offers the tab's shape
 * and its placement for editing. The shape lives in mSymbol, from which update() draws the preview
 * outline; the placement lives in mValues and does not affect that outline. run() translates both
 * into arguments, converting lengths to the host's units on the way. The property methods depend
 * on each other: the placement, side and shape chosen decide which further properties are enabled,
 * which start points are offered and which values are accepted.
 */
#include "model/qz_command/qz_breaktab_command.h"

#include "model/qz_command/qz_line_mode.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"
#include "model/qz_properties/qz_property_builder.h"

#include <QScopedValueRollback>

#define QZ_CATALOG "qz_command"

namespace Tilvane {
namespace {

// The words of these sets are what run() sends to the host, as well as the options of the
// properties, so changing one changes the command line too.
constexpr OptionSet<2> placements{"PlacementType", {{"MultiplePlacements"}, {"SinglePlacement"}}};
constexpr OptionSet<5> sides{"Side",
                             {{"TopSide"}, {"BottomSide"}, {"LeftSide"}, {"RightSide"}, {"AllSides"}}};
// startPointsAlong() uses a TabStart value as an index into these words, so they must stay in the
// order of that enumeration.
constexpr OptionSet<5> startPoints{
    "StartPoint", {{"LeftToRight"}, {"RightToLeft"}, {"BottomUp"}, {"TopDown"}, {"CenterOut"}}};
constexpr OptionSet<2> followModes{"Follow", {{"FollowBoardProfile"}, {"FollowSide"}}};
constexpr OptionSet<2> underComponentsAnswers{"PermitPlacementUnderComponents", {{"Yes"}, {"No"}}};

/// The two properties and the two arguments of a spacing.
struct SpacingNames
{
    const char* valueKey;
    const char* typeKey;
    const char* valueArgument;
    const char* typeArgument;

    // The four spacings share the same two words and differ just in the property's name, which is
    // why getPropertyOptions() can answer for each of them with the corner's set.
    constexpr OptionSet<2> types() const { return {typeKey, {{"InWorkingUnits"}, {"InPercentage"}}}; }
};

constexpr SpacingNames corner{"CornerSpacingValue", "CornerSpacingValueTypeIs", "corner_spacing",
                              "corner_spacing_val_type"};
constexpr SpacingNames minimum{"MinBrktabSpacingValue", "MinBrktabSpacingValueTypeIs", "min_brktab_spacing",
                               "min_brktab_spacing_val_type"};
constexpr SpacingNames maximum{"MaxBrktabSpacingValue", "MaxBrktabSpacingValueTypeIs", "max_brktab_spacing",
                               "max_brktab_spacing_val_type"};
// Sent for a single placement alone; the other three spacings go with both kinds.
constexpr SpacingNames single{"SinglePlacementDistanceValue", "SinglePlacementDistanceValueTypeIs",
                              "single_distance", "single_distance_val_type"};

bool isSpacingTypeKey(const QString& name)
{
    return isOneOf(name, corner.typeKey, minimum.typeKey, maximum.typeKey, single.typeKey);
}

/// The limits are in inch for a length, and stand as they are for a share.
void addSpacing(PropertyListBuilder& add, const SpacingNames& names, TabSpacing& spacing, Length lowest,
                const QString& valueLabel, const QString& typeLabel)
{
    constexpr Length highest = 100_inch;
    // The type at the time of listing picks the editor. With a lowest value of -100 inch, a length
    // may run from -100 to 100 inch and a share from -100 to 100.
    if (spacing.type == SpacingType::InPercentage)
        add.number(names.valueKey, valueLabel, spacing.value, narrowed(lowest.value),
                   narrowed(highest.value));
    else
        add.length(names.valueKey, valueLabel, spacing.value, lowest, highest);
    add.options(names.typeKey, typeLabel, spacing.type);
}

QStringList startPointsAlong(TabSide side)
{
    QStringList all = startPoints.texts();
    const auto text = [&all](TabStart start) { return all[static_cast<int>(start)]; };
    // Horizontal sides get the horizontal directions and vertical sides the vertical ones, while
    // CenterOut suits both. For AllSides the whole list of five is returned.
    if (side == TabSide::TopSide || side == TabSide::BottomSide)
        return {text(TabStart::LeftToRight), text(TabStart::RightToLeft), text(TabStart::CenterOut)};
    if (side == TabSide::LeftSide || side == TabSide::RightSide)
        return {text(TabStart::BottomUp), text(TabStart::TopDown), text(TabStart::CenterOut)};
    return all;
}

} // namespace

AddBreakTabCommand::AddBreakTabCommand(TilvaneTemplate* parent)
    : Copyable(parent, CommandType::AddBreakTab)
{}

void AddBreakTabCommand::setMultiplePlacement(TabSide side, TabStart startPoint, TabFollow follow,
                                              TabSpacing cornerSpacing, TabSpacing minSpacing,
                                              TabSpacing maxSpacing, UnderComponents underComponents)
{
    // The list is positional, so its order matters. The distance for a single placement is carried
    // over from the old values, which are read before the assignment replaces them; switching the
    // kind of placement thus loses nothing.
    mValues = {TabPlacement::MultiplePlacements,
               side,
               startPoint,
               follow,
               cornerSpacing,
               minSpacing,
               maxSpacing,
               mValues.singleDistance,
               underComponents};
}

void AddBreakTabCommand::setSinglePlacement(TabSide side, TabStart startPoint, TabSpacing cornerSpacing,
                                            TabSpacing minSpacing, TabSpacing distance,
                                            UnderComponents underComponents)
{
    // Here the follow mode and the maximal spacing are the ones carried over, as a single
    // placement has no parameters for them.
    mValues = {TabPlacement::SinglePlacement,
               side,
               startPoint,
               mValues.follow,
               cornerSpacing,
               minSpacing,
               mValues.maxSpacing,
               distance,
               underComponents};
}

void AddBreakTabCommand::setBreakTabSymbol(const BreakTabSymbol& symbol)
{
    mSymbol = symbol;
    // The preview outline is derived from the symbol and would otherwise still show the former
    // one.
    update();
}

int AddBreakTabCommand::update()
{
    return QZ_LOG_FAILURE(mSymbol.contour(mPreviewOutline));
}

int AddBreakTabCommand::run(const TemplateRunParams& params, LineModeCommandRunner& runner)
{
    QZ_TRY(CommandExt::run(params, runner));
    // With no affected layer there is nothing to place, and this counts as success without a
    // command being sent.
    if (affectedLayersCount() < 1)
        return 0;
    UnitsEnum hostUnits;
    QZ_TRY(queryHostUnits(runner, hostUnits));

    const BreakTabSymbol::Values& tab = mSymbol.values();
    // Lengths are converted, while the number of mouse bites and the angle go out unchanged.
    Arguments arguments = {
        {"brktab_symbol", BreakTabSymbol::types.word(tab.type)},
        {"length", converted(tab.tabLength, hostUnits)},
        {"mousebite_num", tab.mouseBites.count},
        {"mousebite_diam", converted(tab.mouseBites.diameter, hostUnits)},
        {"mousebite_spacing", converted(tab.mouseBites.spacingBetweenBytes, hostUnits)},
        {"mousebite_offset", converted(tab.mouseBites.offsetFromBoardProfile, hostUnits)},
        {"mousebite_edge_diam", converted(tab.mouseBites.edgeDiameter, hostUnits)},
        {"mousebite_edge_entry", converted(tab.mouseBites.edgeEntry, hostUnits)},
        {"ee_length", converted(tab.exitEntryLength, hostUnits)},
        {"ee_angle", tab.exitEntryAngle},
    };
    const auto appendSpacing = [&](const SpacingNames& names, TabSpacing spacing) {
        // Only a length depends on units: a percentage of 50 is sent as 50 whatever the host uses.
        // The type follows its value as an argument of its own, so the host can tell the two
        // apart.
        const bool isLength = spacing.type == SpacingType::InWorkingUnits;
        arguments.emplace_back(names.valueArgument,
                               isLength ? converted(spacing.value, hostUnits) : spacing.value);
        arguments.emplace_back(names.typeArgument, names.types().word(spacing.type));
    };
    appendSpacing(corner, mValues.cornerSpacing);
    appendSpacing(minimum, mValues.minSpacing);
    appendSpacing(maximum, mValues.maxSpacing);
    // The distance and the follow mode exclude each other: a single placement sends the first,
    // multiple placements the second.
    if (mValues.placement == TabPlacement::SinglePlacement)
        appendSpacing(single, mValues.singleDistance);
    else
        arguments.emplace_back("follow_mode", followModes.word(mValues.follow));
    arguments.emplace_back("side", sides.word(mValues.side));
    arguments.emplace_back("start_from", startPoints.word(mValues.startPoint));
    arguments.emplace_back("placement_type", placements.word(mValues.placement));
    arguments.emplace_back("under_components", underComponentsAnswers.word(mValues.underComponents));
    return send(runner, "qzt_add_breaktabs", arguments);
}

int AddBreakTabCommand::writeXml(XmlHelper& xml)
{
    // While this is set, isPropertyEnabled() reports "type" as enabled. The rollback restores the
    // earlier value however the function is left.
    const QScopedValueRollback writing(mWriting, true);
    return CommandExt::writeXml(xml);
}

void AddBreakTabCommand::getProperties(QList<BaseProperty*>& list)
{
    CommandExt::getProperties(list);
    PropertyListBuilder add(list, *this);

    const PropertyListBuilder tab = add.group("BreakTabSymbol", QZ_TEXT(4443, "Break tab symbol definition"));
    // The symbol adds its own properties to this group but with this command's callbacks, so
    // questions about them arrive at the methods below.
    mSymbol.addProperties(tab.currentGroup(), tab.callbacks());

    PropertyListBuilder place = add.group("PlacmentParameters", QZ_TEXT(4450, "Placement parameters"));
    place.options(placements.property, QZ_TEXT(4455, "Placment Type"), mValues.placement);
    place.options(sides.property, QZ_TEXT(4462, "Side"), mValues.side);
    place.options(startPoints.property, QZ_TEXT(4469, "Start from"), mValues.startPoint);
    place.options(followModes.property, QZ_TEXT(4476, "Follow"), mValues.follow);
    place.options(underComponentsAnswers.property, QZ_TEXT(4482, "Permit placement under components:"),
                  mValues.underComponents);

    PropertyListBuilder spacings = add.group("MarginsAndSpacing", QZ_TEXT(4491, "Margins and spacings"));
    addSpacing(spacings, corner, mValues.cornerSpacing, 0_inch, QZ_TEXT(4500, "Keep space from board corner"),
               QZ_TEXT(4506, "Keep space from board corner value is:"));
    addSpacing(spacings, minimum, mValues.minSpacing, 0_inch,
               QZ_TEXT(4511, "Minimal spacing between break tabs"),
               QZ_TEXT(4517, "Minimal spacing between break tabs value is:"));
    addSpacing(spacings, maximum, mValues.maxSpacing, 0_inch,
               QZ_TEXT(4522, "Maximal spacing between break tabs"),
               QZ_TEXT(4528, "Maximal spacing between break tabs value is:"));
    // The one spacing whose lower limit is negative; isValidProperyValue() decides when a negative
    // distance is accepted.
    addSpacing(spacings, single, mValues.singleDistance, -100_inch,
               QZ_TEXT(4533, "Distance from start point"),
               QZ_TEXT(4540, "Distance from start point value is:"));
}

QStringList AddBreakTabCommand::getPropertyOptions(const QString& name, bool fullList) const
{
    // The full list ignores the side. Otherwise a command on the left side offers BottomUp,
    // TopDown and CenterOut.
    if (sameName(name, startPoints.property))
        return startPointsAlong(fullList ? TabSide::AllSides : mValues.side);
    if (isSpacingTypeKey(name))
        return corner.types().texts();
    if (const auto texts =
            optionTexts(name, placements, sides, followModes, underComponentsAnswers, BreakTabSymbol::types))
        return *texts;
    return CommandExt::getPropertyOptions(name, fullList);
}

bool AddBreakTabCommand::isPropertyEnabled(const QString& name) const
{
    // The type of a spacing is shown but cannot be changed through the properties.
    if (isSpacingTypeKey(name))
        return false;
    // The first matching key decides, and a name missing from this table is enabled. The keys for
    // exit, entry, mouse bites and edge holes belong to the symbol and follow its present shape.
    const std::pair<const char*, bool> conditions[] = {
        {"type", mWriting},
        {single.valueKey, mValues.placement == TabPlacement::SinglePlacement},
        {maximum.valueKey, mValues.placement == TabPlacement::MultiplePlacements},
        {followModes.property, mValues.placement == TabPlacement::MultiplePlacements},
        {"exitEntryLength", mSymbol.hasExitEntry()},
        {"exitEntryAngle", mSymbol.isAngled()},
        {"MouseBytes", mSymbol.hasMouseBites()},
        {"edgeDiameter", mSymbol.hasEdgeHoles()},
        {"edgeEntry", mSymbol.hasEdgeHoles()},
    };
    for (const auto& [key, enabled] : conditions) {
        if (sameName(name, key))
            return enabled;
    }
    return true;
}

bool AddBreakTabCommand::isValidProperyValue(const QString& name, const QVariant& value) const
{
    // A negative distance needs room on both sides of the start point. On the top side, -0.5 is
    // refused from LeftToRight but accepted from CenterOut. With AllSides the sign is not
    // restricted.
    if (sameName(name, single.valueKey) && mValues.placement == TabPlacement::SinglePlacement)
        return floatValue(value) >= 0 || mValues.side == TabSide::AllSides
               || mValues.startPoint == TabStart::CenterOut;
    // A tab that cannot be cut must not lock the title, the layers or the placement.
    return !BreakTabSymbol::isValueKey(name) || mSymbol.isValidValue(name, value, units());
}

void AddBreakTabCommand::postCB(const QString& name, const QVariant& newValue, const QVariant& oldValue)
{
    // The variant carries a pointer, which is null when it holds another type. The symbol is
    // copied, so later changes to the chosen one do not reach this command. Choosing the same
    // object again compares equal by address and leaves any edits made here in place.
    const auto* chosen = newValue.value<const BreakTabSymbol*>();
    if (name == QLatin1String("symName") && chosen && chosen != oldValue.value<const BreakTabSymbol*>())
        mSymbol = *chosen;
}

bool AddBreakTabCommand::operator==(const AddBreakTabCommand& other) const
{
    // The outline takes part in the comparison, so two commands with equal settings still differ
    // if just one of them has been updated since its symbol changed.
    return CommandExt::operator==(other) && mValues == other.mValues
           && mSymbol.values() == other.mSymbol.values() && mPreviewOutline == other.mPreviewOutline;
}

} // namespace Tilvane
