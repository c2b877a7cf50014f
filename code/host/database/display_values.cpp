/*
 * Converts lengths between whole host units and the inch or mm text that users see; both
 * directions take their unit from shownUnits, so they agree on what a number means.
 */
#include "system/numbers.h"

#include <quemora/dml_data.h>
#include <quemora/units.h>

#include <cstdlib>
#include <limits>

using namespace QuemoraGenerics::Units;

namespace {

UnitsEnum shownUnits(gen_units_enum units)
{
    return units == gen_units_enum::Metric ? UnitsEnum::Mm : UnitsEnum::Inch;
}

} // namespace

QString dml__data_pixels_to_val_str(int pixels, gen_units_enum units)
{
    // The fewest decimals that read back as the same length; eight always do.
    constexpr int mostDecimals = 8;
    const double value = pixels2Units(pixels, shownUnits(units));
    int decimals = 0;
    while (decimals < mostDecimals
           && units2Pixels(QString::number(value, 'f', decimals).toDouble(), shownUnits(units)) != pixels)
        ++decimals;
    return QString::number(value, 'f', decimals);
}

int dml__data_val_to_pixels(const QString& text, gen_units_enum units, int* pixels)
{
    const std::optional<double> value = Quemora::parseNumber<double>(text);
    if (!value)
        return 1;
    *pixels = units2Pixels(*value, shownUnits(units));
    // A result of plus or minus the largest int is refused though already stored, so callers must
    // check the status; text that is no number stores nothing.
    return std::abs(*pixels) == std::numeric_limits<int>::max() ? 1 : 0;
}
