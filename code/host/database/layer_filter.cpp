/*
 * Parses layer filters such as type=signal&side=top and tests layers against them. The table of
 * fields ties a key to its words and to its members in the filter record and in Layer, and a
 * word's place in its list is its bit everywhere. LayerChoice::parse splits the text, addTerm
 * narrows a mask or adds a name pattern, and a layer must pass all of them. The dml__ functions
 * move masks to and from records, which get no name patterns from fill.
 */
#include "database/layer_filter.h"

#include "system/log.h"

#include <algorithm>

namespace Quemora {
namespace {

using namespace dml_layer;

struct Field
{
    const char* key;
    // The order sets the bits: "rout" is the eighth word of "type", so 1 << 7 = 128. They must
    // agree with the dml_layer constants, which are used beside them, so a word put in the middle
    // would shift those after it.
    const char* words;
    int dml_lst_filter::*inRecord;
    int Layer::*inLayer;
};

constexpr std::array<Field, 6> fields{{
    {"context", "board|misc", &dml_lst_filter::context, &Layer::context},
    {"type", "signal|power_ground|mixed|solder_mask|silk_screen|solder_paste|drill|rout",
     &dml_lst_filter::types, &Layer::type},
    {"side", "top|bottom|inner|none", &dml_lst_filter::side, &Layer::side},
    {"parity", "odd|even", &dml_lst_filter::parity, &Layer::parity},
    {"polarity", "positive|negative", &dml_lst_filter::polarity, &Layer::polarity},
    {"drill", "through|blind|buried", &dml_lst_filter::drill, &Layer::drill},
}};

struct FixedFilter
{
    const char* name;
    int types;
    int side;
    int drill = Any;
};

constexpr int copper = Signal | PowerGround | Mixed;

constexpr FixedFilter fixedFilters[] = {
    {"out_copper", copper, Top | Bottom},
    {"top_copper", copper, Top},
    {"bot_copper", copper, Bottom},
    {"inn_signal", Signal, Inner},
    {"inn_pg", PowerGround, Inner},
    {"inn_mixed", Mixed, Inner},
    {"silkscreen", SilkScreen, Top | Bottom},
    {"soldermask", SolderMask, Top | Bottom},
    {"solderpaste", SolderPaste, Top | Bottom},
    {"through", Drill, NoSide, Through},
    {"blind", Drill, NoSide, Blind},
    {"buried", Drill, NoSide, Buried},
    {"rout", Rout, NoSide},
};

std::size_t fieldIndex(const QString& key)
{
    // An unknown key gives fields.size(), which layerWords turns into an empty list.
    return std::ranges::find_if(fields, [&](const Field& field) { return key == field.key; })
           - fields.begin();
}

QString wildcardsPattern(const QString& words)
{
    QStringList patterns;
    for (const QString& word : words.split('|'))
        patterns.append(QRegularExpression::wildcardToRegularExpression(word));
    return patterns.join('|');
}

} // namespace

QStringList layerWords(const QString& key)
{
    const std::size_t index = fieldIndex(key);
    return index < fields.size() ? QString(fields[index].words).split('|') : QStringList();
}

std::optional<LayerChoice> LayerChoice::parse(const QString& text)
{
    // A name's expression may hold an ampersand of its own.
    static const QRegularExpression beforeKey("&(?=\\w+=)");

    // One pair of parentheses around the whole filter is optional.
    const bool enclosed = text.size() > 1 && text.startsWith('(') && text.endsWith(')');
    LayerChoice filter;
    for (const QString& term :
         (enclosed ? text.mid(1, text.size() - 2) : text).split(beforeKey, Qt::SkipEmptyParts)) {
        // The key ends at the first "=", and later ones belong to the value: rname=~a=b has the
        // value ~a=b.
        const QString problem = term.contains('=')
                                    ? filter.addTerm(term.section('=', 0, 0), term.section('=', 1))
                                    : '"' + term + "\" is not key=words";
        if (!problem.isEmpty()) {
            fail(QStringLiteral("In the layer filter \"%1\", %2").arg(text, problem));
            return std::nullopt;
        }
    }
    return filter;
}

// Gives an empty string for a term that was taken, otherwise the problem, which parse logs.
QString LayerChoice::addTerm(const QString& key, const QString& value)
{
    if (key == "wname" || key == "rname") {
        if (key == "rname" && !value.isEmpty() && !value.startsWith('~'))
            return "the value of rname does not start with ~";
        const QRegularExpression name(key == "wname" ? wildcardsPattern(value) : value.mid(1));
        mNames.emplace_back(QRegularExpression::anchoredPattern(name.pattern()));
        // Both forms are checked, since wrapping can hide an error: a)(b is invalid alone but
        // becomes valid inside the group that anchoredPattern puts around it.
        return name.isValid() && mNames.back().isValid() ? QString() : '"' + value + "\" is no valid pattern";
    }

    const QStringList known = layerWords(key);
    if (known.isEmpty())
        return '"' + key + "\" is no known key";
    int bits = 0;
    for (const QString& word : value.split('|', Qt::SkipEmptyParts)) {
        if (!known.contains(word))
            return '"' + word + "\" is not one of " + known.join(", ");
        bits |= 1 << known.indexOf(word);
    }
    // A repeated key narrows the choice: side=top|inner has the bits 5, side=inner has 4, and 5 &
    // 4 leaves 4. A value without words leaves 0, which no layer's bit can match.
    mBits[fieldIndex(key)] &= bits;
    return {};
}

bool LayerChoice::matches(const Layer& layer) const
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The drill word only counts for drill layers, so drill=blind lets a signal layer through.
        const bool applies = fields[i].inLayer != &Layer::drill || layer.type == Drill;
        if (applies && (mBits[i] & layer.*fields[i].inLayer) == 0)
            return false;
    }
    return std::ranges::all_of(mNames, [&](const auto& name) { return name.match(layer.name).hasMatch(); });
}

void LayerChoice::fill(dml_lst_filter& record) const
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        record.*fields[i].inRecord = mBits[i];
}

} // namespace Quemora

using namespace Quemora;

int dml__lst_filter_init_default(dml_lst_filter* filter)
{
    LayerChoice().fill(*filter);
    return 0;
}

int dml__lst_filter_to_text(const dml_lst_filter* filter, int /*jobId*/, int /*stepId*/, char** buffer)
{
    QStringList terms;
    for (const Field& field : fields) {
        const int bits = filter->*field.inRecord;
        const QStringList known = layerWords(field.key);
        QStringList words;
        for (int bit = 0; bit < known.size(); ++bit) {
            if (bits & (1 << bit))
                words.append(known[bit]);
        }
        // A record with side 5 gives side=top|inner. A mask of 0 gives "side=" without words,
        // which addTerm reads back as 0.
        if (bits != Any)
            terms.append(field.key + ('=' + words.join('|')));
    }
    // The caller's buffer must hold dml_lst_filter_text_size bytes; a longer text is cut and still
    // terminated.
    qstrncpy(*buffer, qUtf8Printable(terms.join('&')), dml_lst_filter_text_size);
    return 0;
}

int dml__lst_filter_from_text(const char* text, int /*jobId*/, dml_lst_filter* filter)
{
    const QString expression = QString::fromUtf8(text);
    // A bare name pattern sets no masks, so the record gets the defaults. The test for "~" comes
    // first because such a pattern may hold an "=" of its own.
    const bool namesOnly = expression.startsWith('~') || !expression.contains('=');
    const std::optional<LayerChoice> parsed = namesOnly ? LayerChoice() : LayerChoice::parse(expression);
    if (parsed)
        parsed->fill(*filter);
    return parsed ? 0 : 1;
}

int dml__lst_get_fixed_filter_by_name(const char* name, dml_lst_filter* filter, bool* found)
{
    const auto* fixed = std::ranges::find_if(
        fixedFilters, [&](const FixedFilter& row) { return qstrcmp(row.name, name) == 0; });
    *found = fixed != std::end(fixedFilters);
    // An unknown name is no failure: the status is still 0, `found` is false and the filter stays
    // as it was.
    if (*found)
        *filter = {.context = Board, .types = fixed->types, .side = fixed->side, .drill = fixed->drill};
    return 0;
}
