/*
 * Has the host round or chamfer the profile's corners, and keeps the lengths that a user edits
 * between 10 and 2000 mil. The run asks for the host's units first, because they decide the units
 * in which the lengths are sent. Validation and the callback after an edit share one limiting
 * function, so they agree on the range.
 */
#include "model/qz_command/qz_corners_command.h"

#include "model/qz_command/qz_line_mode.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"
#include "model/qz_properties/qz_property_builder.h"

#define QZ_CATALOG "qz_command"

namespace Tilvane {
namespace {

/// The host has no word for a corner without a style.
constexpr OptionSet<3> styles{"style", {{"", nullptr}, {"round"}, {"chamfer"}}};
constexpr Length smallest = 10_mil;
constexpr Length largest = 2000_mil;

/// The length, or the limit that it lies beyond.
float limited(float length, UnitsEnum units)
{
    // Compares in whole pixels, so a length on the same pixel as a limit counts as inside and is
    // returned unchanged. In mil, 5 becomes 10, 3000 becomes 2000 and 50 stays 50.
    const int pixels = Units::units2Pixels(length, units);
    if (pixels < smallest.pixels())
        return smallest.in(units);
    return pixels > largest.pixels() ? largest.in(units) : length;
}

} // namespace

RoundCornersCommand::RoundCornersCommand(TilvaneTemplate* parent)
    : Copyable(parent, CommandType::RoundCorners)
{}

void RoundCornersCommand::setParameters(float radius, float dx, float dy, CornerStyle style)
{
    mValues = {radius, dx, dy, style};
}

int RoundCornersCommand::run(const TemplateRunParams& /*params*/, LineModeCommandRunner& runner)
{
    UnitsEnum hostUnits;
    QZ_TRY(queryHostUnits(runner, hostUnits));
    // The lengths go out in the small unit of the host's system: a radius of 0.05 inch is sent to
    // an inch host as 50 mil.
    const UnitsEnum smallUnits = hostUnits == UnitsEnum::Inch ? UnitsEnum::Mil : UnitsEnum::Micron;
    const bool isRound = mValues.style == CornerStyle::Round;
    return send(runner, "qzt_round_profile_corners",
                {
                    {"radius_x", converted(isRound ? mValues.radius : mValues.dx, smallUnits)},
                    {"radius_y", converted(isRound ? mValues.radius : mValues.dy, smallUnits)},
                    {"style", styles.word(mValues.style)},
                });
}

void RoundCornersCommand::getProperties(QList<BaseProperty*>& list)
{
    PropertyListBuilder add(list, *this);
    add.text("title", QZ_TEXT(3546, "Title"), *namePtr())
        .description(QZ_TEXT(3547, "Enter a description to identify the Action"));
    // A style outside the set, such as 7, leaves the list with the title alone.
    if (!styles.contains(mValues.style))
        return;
    // None passes this test and the next one, so it shows the radius as well as DX and DY.
    if (mValues.style != CornerStyle::Chamfer)
        add.length("radius", QZ_TEXT(3555, "Radius"), mValues.radius, smallest, largest);
    if (mValues.style != CornerStyle::Round) {
        add.length("dx", QZ_TEXT(3565, "DX"), mValues.dx, smallest, largest);
        add.length("dy", QZ_TEXT(3572, "DY"), mValues.dy, smallest, largest);
    }
    add.options("style", QZ_TEXT(3583, "Style"), mValues.style).readOnly();
}

QStringList RoundCornersCommand::getPropertyOptions(const QString& name, bool fullList) const
{
    return sameName(name, styles.property) ? styles.texts() : Command::getPropertyOptions(name, fullList);
}

bool RoundCornersCommand::isValidProperyValue(const QString& name, const QVariant& value) const
{
    // A length is valid if limiting would not change it. Other properties are accepted without a
    // test.
    return !isOneOf(name, "radius", "dx", "dy") || limited(floatValue(value), units()) == floatValue(value);
}

void RoundCornersCommand::postCB(const QString& /*name*/, const QVariant& /*newValue*/,
                                 const QVariant& /*oldValue*/)
{
    // Limits all three lengths whichever property changed, including those that the style hides: a
    // dx still at 0 becomes 10 mil.
    for (float* length : {&mValues.radius, &mValues.dx, &mValues.dy})
        *length = limited(*length, units());
}

} // namespace Tilvane
