#pragma once

#include <quemora/gen_units.h>

#include <QStringList>

#include <optional>

namespace QuemoraGenerics::Units {

enum class UnitsEnum : int {
    Inch = 0,
    Mm = 1,
    Mil = 2,
    Micron = 3,
    Pixel = 4, ///< the host unit, 400 to a micron
    None = 5,  ///< converts nothing
};

/// Rounds to the nearest host unit and saturates instead of overflowing.
int units2Pixels(double value, UnitsEnum units);
double pixels2Units(double pixels, UnitsEnum units);
/// In mil for inch and mil, otherwise in micron.
double pixels2SmallUnits(double pixels, UnitsEnum units);
double units2Units(double value, UnitsEnum from, UnitsEnum to);

/// The name used in files, such as "mm".
const char* enum2Name(UnitsEnum units);
/// Ignores letter case. Nothing for an unknown name.
std::optional<UnitsEnum> name2Enum(QStringView name);
/// The names offered to users, in the order of their codes.
QStringList getLenghtUnits();
/// The short label shown after a number.
QString toNotification(UnitsEnum units);

/// Imperial for inch and mil, metric for mm and micron, else none.
gen_units_enum systemOf(UnitsEnum units);

/// Everything but inch and mil counts as metric.
constexpr bool isMetric(UnitsEnum units)
{
    return units != UnitsEnum::Inch && units != UnitsEnum::Mil;
}

} // namespace QuemoraGenerics::Units

namespace QuemoraGenerics {

/// Something whose numbers are held in units of its own.
class UnitsSensitiveEntity_Interface
{
public:
    virtual ~UnitsSensitiveEntity_Interface() = default;

    virtual Units::UnitsEnum units() const = 0;
    virtual void setUnits(Units::UnitsEnum units) = 0;
};

} // namespace QuemoraGenerics
