#pragma once

/// A system of units.
enum class gen_units_enum : int { None = -1, Imperial = 0, Metric = 1 };

/// The units in which the host holds a value, such as that of a float attribute.
enum class gen_units_kind : int { None = -1, Inch = 0, Mm = 1, Mil = 2, Micron = 3 };

/// The units named "inch", "mm", "mil" or "micron" in any letter case, else None.
gen_units_kind gen__quemora_get_str_units(const char* name);

/// The name of the units that stand for `kind` in a system: inch goes with mm, and mil with micron.
/// Without a system it is the name of `kind` itself.
const char* gen__quemora_cur_units_str(gen_units_kind kind, gen_units_enum system);

/// Converts between two units; None on either side converts nothing.
double gen__quemora_units_convert_2(double value, gen_units_kind from, gen_units_kind to);

/// Converts into the units that gen__quemora_cur_units_str names.
double gen__quemora_units_convert_2(double value, gen_units_kind from, gen_units_enum system);
