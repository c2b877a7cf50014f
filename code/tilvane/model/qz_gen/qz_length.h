#pragma once

#include "model/qz_gen/qz_host_types.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tilvane {

/// Truncates toward zero, saturating instead of overflowing. Not-a-number gives 0.
inline int truncated(double value)
{
    constexpr double limit = std::numeric_limits<int>::max();
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -limit, limit));
}

/// Narrows to single precision, saturating instead of overflowing.
inline float narrowed(double value)
{
    constexpr double limit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -limit, limit));
}

/// A constant length with its units, written as 100_inch or 0.5_mm.
struct Length
{
    double value = 0;
    UnitsEnum units = UnitsEnum::None;

    float in(UnitsEnum wanted) const { return narrowed(Units::units2Units(value, units, wanted)); }
    int pixels() const { return Units::units2Pixels(value, units); }
    constexpr Length operator-() const { return {-value, units}; }
};

/// The largest length that a float holds, whatever the units.
inline constexpr Length unlimitedLength{std::numeric_limits<float>::max(), UnitsEnum::None};

inline namespace Literals {

#define QZ_LENGTH_LITERAL(suffix, unitsCode) \
    constexpr Length operator""_##suffix(unsigned long long value) \
    { \
        return {static_cast<double>(value), unitsCode}; \
    } \
    constexpr Length operator""_##suffix(long double value) \
    { \
        return {static_cast<double>(value), unitsCode}; \
    }

QZ_LENGTH_LITERAL(inch, UnitsEnum::Inch)
QZ_LENGTH_LITERAL(mm, UnitsEnum::Mm)
QZ_LENGTH_LITERAL(mil, UnitsEnum::Mil)
QZ_LENGTH_LITERAL(micron, UnitsEnum::Micron)

#undef QZ_LENGTH_LITERAL

} // namespace Literals
} // namespace Tilvane
