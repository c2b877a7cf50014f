#pragma once

#include <QString>

#include <optional>

namespace Quemora {

/// The shortest text that reads back as the same number.
QString shortestText(float value);
QString shortestText(double value);

/// The same without an exponent, for people to read.
QString decimalText(float value);

/// The number that a float was typed as: 0.1f gives 0.1, not 0.100000001.
double widen(float value);

/// A finite int, float or double in C's notation, with nothing around it but blanks.
template <class Number>
std::optional<Number> parseNumber(QStringView text);

} // namespace Quemora
