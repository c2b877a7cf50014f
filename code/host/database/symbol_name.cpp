/*
 * Splits a symbol name into its numbers and builds a name from numbers, given a prefix and a
 * suffix. Both directions work with at most three decimals. The numbers stay as written in the
 * name; callers convert sizes with symbolSizeUnit.
 */
#include "database/symbol_name.h"

#include "system/length_units.h"
#include "system/numbers.h"

#include <quemora/gen_units.h>

#include <algorithm>
#include <cmath>

namespace Quemora {
namespace {

constexpr int maxDecimals = 3;
// Ten to the power of maxDecimals; the two must change together.
constexpr double stepsInOne = 1000;

bool isDigits(QStringView text)
{
    return !text.isEmpty()
           && std::ranges::all_of(text, [](QChar digit) { return digit >= '0' && digit <= '9'; });
}

// Takes "20" and "0.5" but not ".5", "5." or "1.2345". Signs, exponents and spaces fail the digit
// test as well.
std::optional<double> plainNumber(QStringView text)
{
    const qsizetype point = text.indexOf('.');
    const bool isPlain = point < 0 ? isDigits(text)
                                   : isDigits(text.left(point)) && isDigits(text.mid(point + 1))
                                         && text.size() - point - 1 <= maxDecimals;
    return isPlain ? parseNumber<double>(text) : std::nullopt;
}

QByteArray numberText(double number)
{
    // A half that is exact on paper, such as 0.0025, may be a hair less as a double.
    const double steps = std::floor(number * stepsInOne + 0.500001);
    // The floor above takes 0.0025 to 3 steps, which are written as "0.003".
    QByteArray text = QByteArray::number(steps / stepsInOne, 'f', maxDecimals);
    // The text has a point at this stage, so whole numbers keep their own zeros: "100.000" becomes
    // "100." and then "100".
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

} // namespace

double symbolSizeUnit(bool metric)
{
    return lengthUnit(metric ? gen_units_kind::Micron : gen_units_kind::Mil)->hostUnits;
}

std::optional<std::vector<double>> splitSymbolName(QStringView name, const char* prefix, const char* suffix)
{
    const QLatin1String head(prefix);
    const QLatin1String tail(suffix);
    // The name must leave room for the terminating null in a dml_symbol_name and have at least one
    // character between prefix and suffix.
    if (name.size() >= qsizetype(sizeof(dml_symbol_name)) || name.size() <= head.size() + tail.size()
        || !name.startsWith(head) || !name.endsWith(tail))
        return std::nullopt;

    std::vector<double> numbers;
    // Ends at the last number or at the first bad one. "20x40" gives 20 and 40; "20x" leaves an
    // empty rest, which is refused. The suffix is cut off first, so the x in "xs" is not taken for
    // a separator.
    for (QStringView rest = name.mid(head.size()).chopped(tail.size());;) {
        const qsizetype end = rest.indexOf('x');
        const std::optional<double> number = plainNumber(end < 0 ? rest : rest.left(end));
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
        if (end < 0)
            return numbers;
        rest = rest.mid(end + 1);
    }
}

int joinSymbolName(const char* prefix, const std::vector<double>& numbers, const char* suffix,
                   dml_symbol_name& name)
{
    QByteArray text = prefix;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        text += (i == 0 ? "" : "x") + numberText(numbers[i]);
    text += suffix;

    // The parameter is a reference to an array, so sizeof gives the whole buffer; "less than"
    // keeps a place for the null.
    const bool fits = text.size() < int(sizeof name);
    qstrcpy(name, fits ? text.constData() : "");
    return fits ? 0 : 1;
}

} // namespace Quemora
