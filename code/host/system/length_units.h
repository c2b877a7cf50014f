#pragma once

namespace Quemora {

/// One of the units in which lengths are given.
struct LengthUnit
{
    const char* name;
    const char* label; ///< shown after a number
    double hostUnits;  ///< host units in one of these
};

/// In the order of their codes. The last is the host unit itself.
inline constexpr LengthUnit lengthUnits[] = {
    {"inch", "in", 10'160'000}, {"mm", "mm", 400'000}, {"mil", "mil", 10'160},
    {"micron", "um", 400},      {"pixel", "px", 1},
};

/// Null for a code that names no unit.
template <class Code>
constexpr const LengthUnit* lengthUnit(Code code)
{
    const auto index = static_cast<unsigned>(code);
    return index < sizeof lengthUnits / sizeof *lengthUnits ? &lengthUnits[index] : nullptr;
}

/// Converts nothing when either code names no unit.
template <class Code>
constexpr double convertLength(double value, Code from, Code to)
{
    const LengthUnit* source = lengthUnit(from);
    const LengthUnit* target = lengthUnit(to);
    return source && target && from != to ? value * source->hostUnits / target->hostUnits : value;
}

} // namespace Quemora
