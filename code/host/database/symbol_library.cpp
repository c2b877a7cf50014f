/*
 * Describes the library's kinds of symbol in one table and uses it to convert between names and
 * records. Parsing tries the kinds in turn, scales the sizes to host units and accepts a record
 * once symbolRefusal has nothing against it. Naming makes the same check first and then divides by
 * the same scale. In a record, sizes are therefore in host units, while counts, percentages and
 * angles are the plain numbers of the name; values and parameters are matched by position.
 */
#include "database/symbol_library.h"

#include "database/pattern_symbols.h"
#include "database/symbol_name.h"
#include "geometry/plane.h"

namespace Quemora {
namespace {

using enum SymbolParameterType;

constexpr int maxRingCount = 20;

// Uses the kind's code as an index into the table, and gives null for a code beyond its end.
const SymbolKind* kindOf(const dml_fsymlib_struc& symbol)
{
    const auto index = static_cast<std::size_t>(symbol.kind);
    return index < symbolKinds().size() ? &symbolKinds()[index] : nullptr;
}

/// What a value is in a name, times this, is what it is in the record.
double scaleOf(const SymbolParameter& parameter, bool metric)
{
    return parameter.type == Size ? symbolSizeUnit(metric) : 1;
}

QString valueRefusal(const SymbolParameter& parameter, double value)
{
    const auto refusal = [&](const QString& rule) {
        return QString("%1 must be %2.").arg(parameter.label, rule);
    };
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(value >= 0))
        return refusal("0 or more");

    switch (parameter.type) {
    case Size:
        return value <= maxCoordinate ? QString() : refusal("below 211 inch (5368 mm)");
    case Count:
        // The comparison with trunc lets 3 pass and refuses 2.5.
        return value <= maxRingCount && value == std::trunc(value)
                   ? QString()
                   : refusal(QString("a whole number up to %1").arg(maxRingCount));
    case Percent:
        return value <= 100 ? QString() : refusal("at most 100 percent");
    case Angle:
        return value <= 360 ? QString() : refusal("at most 360 degrees");
    }
    // Reached just for a type outside the enumeration, since each enumerator returns above.
    return {};
}

} // namespace

std::span<const SymbolKind> symbolKinds()
{
    using Kind = dml_fsym_kind;
    // Built on the first call and kept for the rest of the run, so spans and pointers into it stay
    // valid. The position of a row must equal the code of its kind, because kindOf indexes by
    // code. The order of the parameters is the order of the numbers in the name and of the values
    // in the record.
    static const SymbolKind kinds[] = {
        {Kind::Round, "Round", "jxv_fsym_round", "r", "", {{"Diameter", Size, 100}}},
        {Kind::Square, "Square", "jxv_fsym_square", "s", "", {{"Size", Size, 100}}},
        {Kind::Rectangle,
         "Rectangle",
         "jxv_fsym_rect",
         "rect",
         "",
         {{"Width", Size, 100}, {"Height", Size, 60}}},
        {Kind::Diamond,
         "Diamond",
         "jxv_fsym_diamond",
         "di",
         "",
         {{"Width", Size, 100}, {"Height", Size, 100}}},
        {Kind::Donut,
         "Donut",
         "jxv_fsym_donut_r",
         "donut_r",
         "",
         {{"Outer diameter", Size, 100}, {"Inner diameter", Size, 60}}},
        {Kind::RoundButterfly, "Round butterfly", "jxv_fsym_bfr", "bfr", "", {{"Diameter", Size, 100}}},
        {Kind::SquareButterfly, "Square butterfly", "jxv_fsym_bfs", "bfs", "", {{"Size", Size, 100}}},
        {Kind::Cross,
         "Cross",
         "jxv_fsym_cross",
         "cross",
         "xs",
         {{"Width", Size, 100},
          {"Height", Size, 100},
          {"Horizontal bar", Size, 10},
          {"Vertical bar", Size, 10},
          {"Crossing point x", Percent, 50},
          {"Crossing point y", Percent, 50}}},
        {Kind::Moire,
         "Moire",
         "jxv_fsym_moire",
         "moire",
         "",
         {{"Ring width", Size, 5},
          {"Ring gap", Size, 10},
          {"Ring count", Count, 3},
          {"Line width", Size, 5},
          {"Line length", Size, 100},
          {"Line angle", Angle, 0}}},
    };
    return kinds;
}

QString symbolRefusal(const dml_fsymlib_struc& symbol)
{
    const SymbolKind* kind = kindOf(symbol);
    if (!kind)
        return "There is no such kind of symbol.";

    const auto& values = symbol.values;
    // Just the values that the kind has parameters for are checked; the first refusal found is the
    // one reported.
    for (std::size_t i = 0; i < kind->parameters.size(); ++i) {
        if (QString refusal = valueRefusal(kind->parameters[i], values[i]); !refusal.isEmpty())
            return refusal;
    }

    if (symbol.kind == dml_fsym_kind::Donut) {
        const double outer = values[0];
        const double inner = values[1];
        // An inner diameter of 0 is allowed and means no hole. With an outer diameter of 60, an
        // inner one of 59 passes and 60 is refused.
        if (inner > 0 && inner >= outer)
            return "The inner diameter must be less than the outer diameter.";
    } else if (symbol.kind == dml_fsym_kind::Moire) {
        const auto [ringWidth, gap, ringCount, lineWidth, lineLength, angle] = values;
        // This is the outer diameter of the last ring: 3 rings of width 5 and gap 10 make 2 * 3 *
        // 15 = 90. It can be too large although each value alone is within its range.
        if (2 * ringCount * (ringWidth + gap) > maxCoordinate)
            return "The rings are too large.";
    }
    return {};
}

std::optional<dml_fsymlib_struc> parseSymbol(QStringView name, bool metric)
{
    // Short prefixes tried first do not catch longer names: "rect100x60" tried with "r" leaves
    // "ect100", which is no number, so the search goes on to "rect".
    for (const SymbolKind& kind : symbolKinds()) {
        const auto numbers = splitSymbolName(name, kind.prefix, kind.suffix);
        if (!numbers || numbers->size() != kind.parameters.size())
            continue;

        dml_fsymlib_struc symbol = {kind.kind};
        for (std::size_t i = 0; i < numbers->size(); ++i)
            symbol.values[i] = (*numbers)[i] * scaleOf(kind.parameters[i], metric);
        // A refused record does not end the search; the remaining kinds are still tried.
        if (symbolRefusal(symbol).isEmpty())
            return symbol;
    }
    return std::nullopt;
}

bool isValidSymbol(QStringView name, bool metric)
{
    return parseSymbol(name, metric) || isPatternSymbol(name, metric);
}

} // namespace Quemora

using namespace Quemora;

int dml__fsymlib_name2struc(const char* name, bool metric, dml_fsymlib_struc* symbol)
{
    // The temporary QString lives to the end of this statement, which is as long as the view of it
    // is needed.
    const std::optional<dml_fsymlib_struc> parsed = parseSymbol(QString::fromUtf8(name), metric);
    if (!parsed)
        return 1;

    *symbol = *parsed;
    return 0;
}

int dml__fsymlib_struc2name(const dml_fsymlib_struc& symbol, bool metric, dml_symbol_name& name)
{
    // Emptied before the check, so that a refused symbol leaves an empty name, just as a name that
    // is too long does.
    name[0] = '\0';
    if (!symbolRefusal(symbol).isEmpty())
        return 1;

    // The pointer cannot be null here, since symbolRefusal has turned away unknown kinds.
    const SymbolKind& kind = *kindOf(symbol);
    std::vector<double> numbers;
    for (std::size_t i = 0; i < kind.parameters.size(); ++i)
        numbers.push_back(symbol.values[i] / scaleOf(kind.parameters[i], metric));
    // Joining rounds to three decimals, so a size read back from the name may differ slightly from
    // the one in the record.
    return joinSymbolName(kind.prefix, numbers, kind.suffix, name);
}
