/*
 * Turns symbol records into outlines about the origin and collects them in one contour. Solid
 * outlines run counter-clockwise, and holes are made by reversing them. Crosses and moires have
 * overlapping parts, which are merged in a Region first; if that gives no outlines, the call
 * fails. Pads refer to symbols by id: dml__fsym_name2fsym enters a symbol in a table shared by the
 * whole process, and dml__fsym_contourize_flist looks the id up there, so the name has to be
 * entered first.
 */
#include "database/symbol_library.h"
#include "geometry/contour.h"
#include "geometry/region.h"
#include "system/log.h"

#include <QHash>

using namespace Quemora;

namespace {

using Outlines = std::vector<Outline>;
using Values = decltype(dml_fsymlib_struc::values);

/// Counter-clockwise from the lower left corner, then turned about the origin.
Outline box(double left, double bottom, double right, double top, double degrees = 0)
{
    // Corners are turned as doubles and rounded once, at the end.
    const auto corner = [&](double x, double y) { return rounded(turnedClockwise({x, y}, degrees)); };
    return outlineThrough(
        {corner(left, bottom), corner(right, bottom), corner(right, top), corner(left, top)});
}

Outline centredBox(double width, double height, double degrees = 0)
{
    return box(-width / 2, -height / 2, width / 2, height / 2, degrees);
}

Outline circle(double radius)
{
    // An arc whose start and end coincide stands for the full circle about the origin.
    const mat_point start = {rounded(radius), 0};
    Outline outline;
    appendEdge(outline, arcEdge(start, start, {}, false));
    return outline;
}

Outline diamond(double width, double height)
{
    // Each half is rounded once and then negated, so opposite corners stay symmetrical.
    const int x = rounded(width / 2);
    const int y = rounded(height / 2);
    return outlineThrough({{x, 0}, {0, y}, {-x, 0}, {0, -y}});
}

/// The upper left quarter of a circle.
Outline quarterCircle(double radius)
{
    const int reach = rounded(radius);
    Outline outline;
    // Runs from the centre up, then along the arc to the left; the leg back to the centre is left
    // to closeOutline.
    appendEdge(outline, lineEdge({}, {0, reach}));
    appendEdge(outline, arcEdge({0, reach}, {-reach, 0}, {}, false));
    closeOutline(outline);
    return outline;
}

Outlines butterfly(const Outline& wing)
{
    // Two quarter turns carry the upper left wing to the lower right and keep its direction.
    return {wing, transformed(wing, {.rotation = 2})};
}

// Merges overlapping parts, so that what they share is covered once.
std::optional<Outlines> united(const Outlines& parts)
{
    Region region;
    for (const Outline& part : parts)
        region.addOutline(part);
    return region.outlines();
}

std::optional<Outlines> cross(const Values& values)
{
    const auto [width, height, horizontalBar, verticalBar, xPercent, yPercent] = values;

    // A bar near the edge is moved in, so that the symbol keeps its size and the bar its width.
    const auto span = [](double size, double bar, double percent) {
        // A bar wider than the symbol is cut to it, which also keeps the upper bound of the clamp
        // below from being negative.
        bar = std::min(bar, size);
        // For size 100, bar 10 and 50 percent this is 45 - 50 = -5, so the bar spans -5 to 5. At 0
        // percent, -5 is clamped to 0 and the bar spans -50 to -40.
        const double low = std::clamp(size * percent / 100 - bar / 2, 0.0, size - bar) - size / 2;
        return std::pair(low, low + bar);
    };
    // The vertical bar has its thickness along the width and the horizontal bar along the height,
    // hence the crosswise pairing.
    const auto [left, right] = span(width, verticalBar, xPercent);
    const auto [bottom, top] = span(height, horizontalBar, yPercent);
    return united({box(-width / 2, bottom, width / 2, top), box(left, -height / 2, right, height / 2)});
}

/// From the centre outwards a gap, then a ring, and so on; over them two lines that cross.
std::optional<Outlines> moire(const Values& values)
{
    const auto [ringWidth, gap, ringCount, lineWidth, lineLength, angle] = values;
    // The same box with its sides swapped gives the second line, at right angles to the first at
    // whatever angle.
    Outlines parts = {centredBox(lineLength, lineWidth, angle), centredBox(lineWidth, lineLength, angle)};

    // Flattened circles this close cross each other all the way round, which takes minutes to untangle.
    if (ringWidth > flatness && gap <= flatness) {
        // The rings and the thin gaps between them become one disc that reaches to the outer edge
        // of the last ring.
        parts.push_back(circle(ringCount * (ringWidth + gap)));
        return united(parts);
    }
    // Rings no wider than the flatness are left out, and just the two lines remain.
    for (int ring = 1; ring <= ringCount && ringWidth > flatness; ++ring) {
        const double radius = ring * (ringWidth + gap);
        parts.push_back(circle(radius));
        // The reversed circle is the inner edge. With ring width 5 and gap 10, the first ring lies
        // between the radii 10 and 15, the second between 25 and 30.
        parts.push_back(reversed(circle(radius - ringWidth)));
    }
    return united(parts);
}

std::optional<Outlines> outlinesOf(const dml_fsymlib_struc& symbol)
{
    // What the first two values mean depends on the kind; second is used just by kinds that have
    // two sizes.
    const double first = symbol.values[0];
    const double second = symbol.values[1];
    switch (symbol.kind) {
    case dml_fsym_kind::Round:
        return Outlines{circle(first / 2)};
    case dml_fsym_kind::Square:
        return Outlines{centredBox(first, first)};
    case dml_fsym_kind::Rectangle:
        return Outlines{centredBox(first, second)};
    case dml_fsym_kind::Diamond:
        return Outlines{diamond(first, second)};
    case dml_fsym_kind::Donut:
        // The inner circle lies within the outer one, as symbolRefusal demands, so reversing it is
        // enough and no merging is needed.
        return Outlines{circle(first / 2), reversed(circle(second / 2))};
    case dml_fsym_kind::RoundButterfly:
        return butterfly(quarterCircle(first / 2));
    case dml_fsym_kind::SquareButterfly:
        return butterfly(box(-first / 2, 0, 0, first / 2));
    case dml_fsym_kind::Cross:
        return cross(symbol.values);
    case dml_fsym_kind::Moire:
        return moire(symbol.values);
    }
    return std::nullopt;
}

// One symbol without outlines fails the whole call and leaves the contour unset. On success the
// caller takes over the contour.
int contourOf(std::span<const dml_fsymlib_struc> symbols, mat_cont** contour)
{
    Outlines all;
    for (const dml_fsymlib_struc& symbol : symbols) {
        const std::optional<Outlines> outlines = outlinesOf(symbol);
        if (!outlines)
            return fail("A symbol is too large to be outlined");
        // Outlines without area are dropped, such as the inner circle of a donut whose inner
        // diameter is 0.
        std::ranges::copy_if(*outlines, std::back_inserter(all),
                             [](const Outline& outline) { return signedArea(outline) != 0; });
    }
    *contour = makeContour(std::move(all)).release();
    return 0;
}

int unknownSymbol(const char* name, bool metric)
{
    return fail(QString("There is no %1 symbol \"%2\"").arg(metric ? "metric" : "imperial", name));
}

/// The symbols that pads refer to; an id is an index into `symbols`.
struct SymbolsInUse
{
    // Entries are appended and not removed, so an id stays valid once given out.
    std::vector<dml_fsymlib_struc> symbols;
    // The key includes the metric flag, because the same name means another size in microns than
    // in mils.
    QHash<QPair<QByteArray, bool>, int> ids;
};

SymbolsInUse& symbolsInUse()
{
    static SymbolsInUse inUse;
    return inUse;
}

} // namespace

int dml__fsym_name2cont(const char* name, bool metric, mat_cont** contour)
{
    dml_fsymlib_struc symbol;
    if (dml__fsymlib_name2struc(name, metric, &symbol) != 0)
        return unknownSymbol(name, metric);
    return contourOf({&symbol, 1}, contour);
}

int dml__fsym_name2fsym(int jobId, const char* name, bool metric, bool create, int* padJobId,
                        int* padSymbolId)
{
    auto& [symbols, ids] = symbolsInUse();
    const QPair<QByteArray, bool> key(name, metric);
    if (!ids.contains(key)) {
        dml_fsymlib_struc symbol;
        // With create false, a name not yet entered is an error even if it could be parsed. A
        // failure leaves both containers as they were.
        if (!create || dml__fsymlib_name2struc(name, metric, &symbol) != 0)
            return unknownSymbol(name, metric);
        // The size before the append is the index that the new symbol gets.
        ids.insert(key, int(symbols.size()));
        symbols.push_back(symbol);
    }
    *padJobId = jobId;
    *padSymbolId = ids.value(key);
    return 0;
}

int dml__fsym_contourize_flist(const dml_feature* features, int count, mat_cont** contour)
{
    const std::vector<dml_fsymlib_struc>& known = symbolsInUse().symbols;
    std::vector<dml_fsymlib_struc> symbols;
    for (int i = 0; i < count; ++i) {
        const dml_feature& feature = features[i];
        // The kind is tested before the pad data are read, and the cast makes a negative id fail
        // the range test.
        if (feature.kind != dml_feature_kind::Pad || std::size_t(feature.pad.symbolId) >= known.size())
            return fail("Only pads of symbols in use can be outlined");
        symbols.push_back(known[feature.pad.symbolId]);
    }
    return contourOf(symbols, contour);
}
