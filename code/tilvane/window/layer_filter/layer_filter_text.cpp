/*
 * Converts between filter texts and the host's record, and compares two filters by the bits their
 * records share. One parenthesis at each end is dropped before reading, and a missing one is added
 * after writing.
 */
#include "window/layer_filter/layer_filter_text.h"

#include "model/qz_gen/qz_host_memory.h"
#include "model/qz_gen/qz_status.h"

#include <quemora/dml_layer_filter.h>

namespace Tilvane {
namespace {

constexpr int statusNoMemory = 1001;

} // namespace

int parseLayerFilter(QString text, dml_lst_filter& filter)
{
    if (text.startsWith('('))
        text.remove(0, 1);
    if (text.endsWith(')'))
        text.chop(1);
    return dml__lst_filter_from_text(qPrintable(text), -1, &filter);
}

int formatLayerFilter(const dml_lst_filter& filter, QString& text)
{
    HostMemory<char> buffer(static_cast<char*>(gen__mem_calloc(dml_lst_filter_text_size, 1)));
    if (!QZ_CHECK_AS(buffer, "((ullong)(filterStr) > 1000)"))
        return statusNoMemory;
    QZ_TRY(dml__lst_filter_to_text(&filter, -1, -1, inOut(buffer)));

    text = QString::fromLocal8Bit(buffer.get());
    // An empty text stays empty instead of becoming a pair of parentheses.
    if (!text.isEmpty() && !text.startsWith('('))
        text.prepend('(');
    if (!text.isEmpty() && !text.endsWith(')'))
        text.append(')');
    return 0;
}

std::optional<bool> filtersOverlap(const QString& first, const QString& second)
{
    dml_lst_filter a;
    dml_lst_filter b;
    if (parseLayerFilter(first, a) != 0 || parseLayerFilter(second, b) != 0)
        return std::nullopt;
    // Every field must share a bit: types 0b011 and 0b110 meet in 0b010, but a field that is 0 in
    // either filter makes the result false.
    return (a.context & b.context) && (a.types & b.types) && (a.side & b.side) && (a.parity & b.parity)
           && (a.polarity & b.polarity);
}

} // namespace Tilvane
