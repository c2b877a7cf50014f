/*
 * Turns numbers into text and back with the standard to_chars and from_chars, which ignore the
 * locale. The three text functions share numberText, and parseNumber accepts a text only as a
 * whole.
 */
#include "system/numbers.h"

#include <QVarLengthArray>

#include <array>
#include <charconv>
#include <cmath>

namespace Quemora {
namespace {

/// Room for any float without an exponent, and any double with one.
using Digits = std::array<char, 64>;

template <class Number, class... Format>
QString numberText(Number value, Format... format)
{
    Digits digits;
    // Negative zero equals 0 too, so it is written as "0" and not "-0".
    const Number unsignedZero = value == 0 ? 0 : value;
    const char* end = std::to_chars(digits.begin(), digits.end(), unsignedZero, format...).ptr;
    return QString::fromLatin1(digits.data(), int(end - digits.data()));
}

} // namespace

QString shortestText(float value)
{
    return numberText(value);
}

QString shortestText(double value)
{
    return numberText(value);
}

QString decimalText(float value)
{
    return numberText(value, std::chars_format::fixed);
}

double widen(float value)
{
    // Whole numbers, such as lengths in host units, are exact as they are.
    double wide = value;
    // Writing the float's shortest digits and reading them as a double drops the float's rounding
    // error.
    if (value != std::trunc(value)) {
        Digits digits;
        std::from_chars(digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr, wide);
    }
    return wide;
}

template <class Number>
std::optional<Number> parseNumber(QStringView text)
{
    text = text.trimmed();
    // from_chars refuses a leading plus, so one is removed. "+5" gives 5, but "+-5" keeps its plus
    // and fails.
    if (text.startsWith('+') && !text.mid(1).startsWith('-'))
        text = text.mid(1);

    QVarLengthArray<char, 64> bytes;
    for (const QChar character : text)
        bytes.append(character.toLatin1());

    Number value = 0;
    const auto [end, error] = std::from_chars(bytes.cbegin(), bytes.cend(), value);
    // Refuses "12mm" for its rest, 1e99 as a float for its range, and "inf", which from_chars
    // would accept.
    if (error != std::errc() || end != bytes.cend() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The template's body is visible only here, so a further number type needs its own line.
template std::optional<int> parseNumber(QStringView);
template std::optional<float> parseNumber(QStringView);
template std::optional<double> parseNumber(QStringView);

} // namespace Quemora
