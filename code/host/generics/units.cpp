/*
 * Converts lengths between units and pixels and maps units to names and labels. The conversions
 * all end in units2Units, and the names come from the shared table of length units, so a unit's
 * spelling is the same for writing, parsing and listing.
 */
#include "system/length_units.h"

#include <quemora/units.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace QuemoraGenerics::Units {

using enum UnitsEnum;

int units2Pixels(double value, UnitsEnum units)
{
    constexpr double limit = std::numeric_limits<int>::max();
    const double pixels = std::round(units2Units(value, units, Pixel));
    // NaN would pass through the clamp, and casting it to int is undefined, so it becomes 0.
    // Larger values stop at 2147483647 in either direction.
    return std::isnan(pixels) ? 0 : static_cast<int>(std::clamp(pixels, -limit, limit));
}

double pixels2Units(double pixels, UnitsEnum units)
{
    return units2Units(pixels, Pixel, units);
}

// Metric units give microns, others mils.
double pixels2SmallUnits(double pixels, UnitsEnum units)
{
    return pixels2Units(pixels, isMetric(units) ? Micron : Mil);
}

double units2Units(double value, UnitsEnum from, UnitsEnum to)
{
    return Quemora::convertLength(value, from, to);
}

// A unit that is not in the table gives an empty name, not null.
const char* enum2Name(UnitsEnum units)
{
    const Quemora::LengthUnit* unit = Quemora::lengthUnit(units);
    return unit ? unit->name : "";
}

std::optional<UnitsEnum> name2Enum(QStringView name)
{
    // None is not tried, so no text yields it; an unknown name gives nullopt.
    for (const UnitsEnum units : {Inch, Mm, Mil, Micron, Pixel}) {
        if (name.compare(QLatin1String(enum2Name(units)), Qt::CaseInsensitive) == 0)
            return units;
    }
    return std::nullopt;
}

QStringList getLenghtUnits()
{
    QStringList names;
    for (const Quemora::LengthUnit& unit : Quemora::lengthUnits)
        names.append(QLatin1String(unit.name));
    return names;
}

QString toNotification(UnitsEnum units)
{
    const Quemora::LengthUnit* unit = Quemora::lengthUnit(units);
    return unit ? QString::fromLatin1(unit->label) : QString();
}

gen_units_enum systemOf(UnitsEnum units)
{
    if (!isMetric(units))
        return gen_units_enum::Imperial;
    // A unit that isMetric accepts without being Mm or Micron belongs to neither system.
    return units == Mm || units == Micron ? gen_units_enum::Metric : gen_units_enum::None;
}

} // namespace QuemoraGenerics::Units
