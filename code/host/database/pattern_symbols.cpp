/*
 * Names dot and hatch patterns, recognises such names, and turns a hatch into line features. One
 * table, indexed by type code, holds a hatch's prefix, pitch factor and lines, so that naming,
 * recognition and drawing agree. Names are split and joined by the helpers shared with the library
 * symbols. Recognition and naming put size and spacing through the same test, in host units.
 */
#include "database/pattern_symbols.h"

#include "database/symbol_name.h"
#include "geometry/plane.h"
#include "system/log.h"

namespace Quemora {
namespace {

// Indexed by the flag halfStart: false gives "dots", true gives "dots_half".
constexpr const char* dotPrefixes[] = {"dots", "dots_half"};

/// A line across a tile whose side is 1.
struct TileLine
{
    QPointF start;
    QPointF end;
};

constexpr TileLine vertical = {{0.5, 0}, {0.5, 1}};
constexpr TileLine horizontal = {{0, 0.5}, {1, 0.5}};
constexpr TileLine slash = {{0, 0}, {1, 1}};
constexpr TileLine backSlash = {{0, 1}, {1, 0}};

struct Hatch
{
    const char* prefix;
    double pitchPerSpacing;
    int lineCount;
    // The first lineCount entries are in use.
    TileLine lines[2];
};

/// By type code.
constexpr Hatch hatches[] = {
    {"hatch_vertical", 1, 1, {vertical}},
    {"hatch_horizontal", 1, 1, {horizontal}},
    {"hatch_slash", std::numbers::sqrt2, 1, {slash}},
    {"hatch_backslash", std::numbers::sqrt2, 1, {backSlash}},
    {"hatch_cross", 1, 2, {vertical, horizontal}},
    {"hatch_diagcross", std::numbers::sqrt2, 2, {slash, backSlash}},
};

/// Null, after a log line, for an unknown type.
const Hatch* hatchOf(dml_hatch_type type)
{
    // A negative code turns into a huge size_t, so one comparison covers both ends of the table.
    if (static_cast<std::size_t>(type) < std::size(hatches))
        return &hatches[int(type)];
    fail(QString("There is no hatch of the type %1").arg(int(type)));
    return nullptr;
}

bool isPattern(double size, double spacing)
{
    // Lines or dots may touch, with size equal to spacing, but not overlap. Zero passes as a size,
    // and the chain also keeps size within maxCoordinate.
    return size >= 0 && size <= spacing && spacing <= maxCoordinate;
}

int namePattern(const char* prefix, bool metric, int size, int spacing, dml_symbol_name& name)
{
    const double unit = symbolSizeUnit(metric);
    // Size and spacing arrive in host units; they are divided by the unit for the message as well
    // as for the name.
    if (!isPattern(size, spacing))
        return fail(QString("There is no pattern \"%1\" of the size %2 and the spacing %3 %4")
                        .arg(prefix)
                        .arg(size / unit)
                        .arg(spacing / unit)
                        .arg(metric ? "micron" : "mil"));
    return joinSymbolName(prefix, {size / unit, spacing / unit}, "", name);
}

} // namespace

bool isPatternSymbol(QStringView name, bool metric)
{
    const auto matches = [&, unit = symbolSizeUnit(metric)](const char* prefix) {
        // A prefix that begins another one does no harm: "dots_half20x40" tried with "dots" leaves
        // "_half20", which is no number.
        const auto numbers = splitSymbolName(name, prefix, "");
        return numbers && numbers->size() == 2 && isPattern(numbers->front() * unit, numbers->back() * unit);
    };
    return std::ranges::any_of(dotPrefixes, matches) || std::ranges::any_of(hatches, matches, &Hatch::prefix);
}

} // namespace Quemora

using namespace Quemora;

int dml__fsym_create_dot_pattern_symbol(int /*stepId*/, bool metric, int diameter, int spacing,
                                        bool halfStart, dml_symbol_name& name, std::nullptr_t)
{
    return namePattern(dotPrefixes[halfStart], metric, diameter, spacing, name);
}

int dml__fsym_create_hatch_pattern_symbol(int /*stepId*/, bool metric, int lineWidth, int spacing,
                                          dml_hatch_type type, dml_symbol_name& name, std::nullptr_t,
                                          int* pitch)
{
    const Hatch* hatch = hatchOf(type);
    if (!hatch)
        return 1;

    *pitch = rounded(spacing * hatch->pitchPerSpacing);
    return namePattern(hatch->prefix, metric, lineWidth, spacing, name);
}

int dml__fsym_hatch_pattern2flist(int lineWidth, int spacing, dml_hatch_type type, dml_feature (&lines)[2],
                                  int* count)
{
    const Hatch* hatch = hatchOf(type);
    if (!hatch)
        return 1;

    const double pitch = spacing * hatch->pitchPerSpacing;
    for (int i = 0; i < hatch->lineCount; ++i) {
        lines[i] = dml_feature(dml_feature_kind::Line);
        lines[i].width = lineWidth;
        // Scales the unit tile to the pitch. A slash with spacing 100 runs from (0, 0) to (141,
        // 141); the line width is not scaled.
        lines[i].stroke = {rounded(hatch->lines[i].start * pitch), rounded(hatch->lines[i].end * pitch), {}};
    }
    *count = hatch->lineCount;
    return 0;
}
