/*
 * Looks up length units by name and converts lengths for callers of the gen__quemora functions, on
 * top of the table in length_units.h. inSystem picks the unit to use in a measuring system, so a
 * displayed name and a converted value agree.
 */
#include "system/length_units.h"

#include <quemora/gen_units.h>

#include <QByteArray>

namespace {

using enum gen_units_kind;

gen_units_kind inSystem(gen_units_kind kind, gen_units_enum system)
{
    if (kind == None || system == gen_units_enum::None)
        return kind;
    // Small units stay small across systems: Mil becomes Micron in a metric system, while Inch
    // becomes Mm. A unit that is neither Mil nor Micron counts as large.
    const bool small = kind == Mil || kind == Micron;
    if (system == gen_units_enum::Imperial)
        return small ? Mil : Inch;
    return small ? Micron : Mm;
}

} // namespace

gen_units_kind gen__quemora_get_str_units(const char* name)
{
    for (const gen_units_kind kind : {Inch, Mm, Mil, Micron}) {
        if (qstricmp(name, Quemora::lengthUnit(kind)->name) == 0)
            return kind;
    }
    return None;
}

const char* gen__quemora_cur_units_str(gen_units_kind kind, gen_units_enum system)
{
    const Quemora::LengthUnit* unit = Quemora::lengthUnit(inSystem(kind, system));
    return unit ? unit->name : "";
}

double gen__quemora_units_convert_2(double value, gen_units_kind from, gen_units_kind to)
{
    return Quemora::convertLength(value, from, to);
}

double gen__quemora_units_convert_2(double value, gen_units_kind from, gen_units_enum system)
{
    return Quemora::convertLength(value, from, inSystem(from, system));
}
