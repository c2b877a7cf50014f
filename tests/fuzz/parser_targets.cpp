/*
 * Feeds bytes to the readers of command lines, symbol names and layer filters. The main check is a
 * round trip: what was accepted is written as text, read again and compared. Rejected input is no
 * error; each function just returns whether its reader took it.
 */
#include "database/layer_filter.h"
#include "database/symbol_library.h"
#include "fuzz/fuzz_targets.h"
#include "interpreter/line.h"

#include <quemora/mat_contour.h>

namespace Testing {

using namespace Quemora;

bool fuzzLine(const QByteArray& input)
{
    const QString text = QString::fromUtf8(input);
    // Here the input is a value, not a line. It is stored twice, so quoting that fails to end the
    // first value would also spoil the second.
    const Line carrier{"carry", {{"first", text}, {"second", text}}};
    require(Line::parse(carrier.text()) == carrier, "any value stays one value");

    const std::optional<Line> line = Line::parse(text);
    require(!line || Line::parse(line->text()) == line, "a line's text reads back as that line");
    return line.has_value();
}

bool fuzzSymbol(const QByteArray& input)
{
    bool accepted = false;
    // The same name is tried in both unit systems, and being valid in one is enough to count as
    // accepted.
    for (const bool metric : {false, true}) {
        accepted |= isValidSymbol(QString::fromUtf8(input), metric);
        dml_fsymlib_struc symbol;
        if (dml__fsymlib_name2struc(input, metric, &symbol) != 0)
            continue;

        dml_symbol_name name;
        // Only exercises the conversion to the other units; the next call overwrites the name.
        dml__fsymlib_struc2name(symbol, !metric, name);
        if (dml__fsymlib_struc2name(symbol, metric, name) == 0) {
            // Reads the name with the other parser, so the two have to agree on the symbol's
            // values.
            const auto again = parseSymbol(QString::fromUtf8(name), metric);
            require(again && again->values == symbol.values, "a symbol's name reads back as that symbol");
        }

        // Starts as null, so the free below has a defined pointer even when no outline is made.
        mat_cont* outline = nullptr;
        dml__fsym_name2cont(input, metric, &outline);
        mat__cont_free(outline);
    }
    return accepted;
}

bool fuzzFilter(const QByteArray& input)
{
    using namespace dml_layer;

    dml_lst_filter record;
    if (dml__lst_filter_from_text(input, -1, &record) == 0) {
        char text[dml_lst_filter_text_size];
        char* buffer = text;
        dml_lst_filter again;
        // Only the types and the side are compared, not the whole record.
        require(dml__lst_filter_to_text(&record, -1, -1, &buffer) == 0
                    && dml__lst_filter_from_text(text, -1, &again) == 0 && again.types == record.types
                    && again.side == record.side,
                "a filter's text reads back as that filter");
    }

    const std::optional<LayerChoice> choice = LayerChoice::parse(QString::fromUtf8(input));
    if (choice) {
        // The answers are ignored: the two unlike layers, a signal and a blind drill, just make
        // the accepted filter do its matching.
        choice->matches({"top", Board, Signal, Top, Odd, Positive, Through});
        choice->matches({"drill_from_layer_1_to_layer_2", Board, Drill, NoSide, Even, Positive, Blind});
    }
    return choice.has_value();
}

} // namespace Testing
