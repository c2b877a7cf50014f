#include "geometry/arc_recovery.h"

#include "geometry/plane.h"

namespace Quemora {
namespace {

/// How far rounding to ints can move a point off its line or circle, once in and once out of Clipper.
constexpr double roundingError = 2;

/// One side of the ring.
struct Chord
{
    mat_point start;
    mat_point end;
    const SourceCircle* circle = nullptr; ///< null for a line
    double sweep = 0;
};

/// How far the chord's ends are from the circle, or infinity when it is no part of the flattened circle.
double misfit(const Chord& chord, const SourceCircle& circle)
{
    constexpr double never = std::numeric_limits<double>::infinity();
    const QPointF start = exact(chord.start) - circle.centre;
    const QPointF end = exact(chord.end) - circle.centre;
    const double tolerance = flatness + roundingError + circle.spread;

    const double startOffset = length(start) - circle.radius;
    if (std::abs(startOffset) > tolerance)
        return never;

    const double endOffset = length(end) - circle.radius;
    const double middleOffset = length((start + end) / 2) - circle.radius;
    const bool isRadial = std::abs(endOffset - startOffset) > length(end - start) / 2;
    if (std::abs(endOffset) > tolerance || std::abs(middleOffset) > tolerance || isRadial)
        return never;
    return std::max(std::abs(startOffset), std::abs(endOffset));
}

const SourceCircle* bestCircle(const Chord& chord, const std::vector<SourceCircle>& circles,
                               const SourceCircle* likely)
{
    if (likely && misfit(chord, *likely) <= roundingError + likely->spread)
        return likely;

    const SourceCircle* best = nullptr;
    double bestMisfit = std::numeric_limits<double>::infinity();
    for (const SourceCircle& circle : circles) {
        if (const double own = misfit(chord, circle); own < bestMisfit) {
            best = &circle;
            bestMisfit = own;
        }
    }
    return best;
}

bool isSameCircle(const SourceCircle& a, const SourceCircle& b)
{
    return length(a.centre - b.centre) == 0
           && std::abs(a.radius - b.radius) <= roundingError + a.spread + b.spread;
}

/// Whether `next` carries on the line or arc of `run`.
bool continues(const Chord& run, const Chord& next)
{
    if (run.circle && next.circle)
        return isSameCircle(*run.circle, *next.circle) && (run.sweep < 0) == (next.sweep < 0);
    if (run.circle || next.circle)
        return false;

    const QPointF first = exact(run.end) - exact(run.start);
    const QPointF second = exact(next.end) - exact(next.start);
    return dot(first, second) > 0 && std::abs(cross(first, second)) <= roundingError * length(first + second);
}

/// Without the steps that rounding leaves where two edges should meet or run in line.
std::vector<mat_point> withoutSteps(const std::vector<mat_point>& ring)
{
    const auto isStep = [](mat_point a, mat_point b) {
        return length(exact(a) - exact(b)) <= 2 * roundingError;
    };

    std::vector<mat_point> kept;
    for (const mat_point point : ring) {
        if (kept.empty() || !isStep(kept.back(), point))
            kept.push_back(point);
    }
    if (kept.size() > 1 && isStep(kept.back(), kept.front()))
        kept.pop_back();
    return kept;
}

} // namespace

Outline recoverArcs(const std::vector<mat_point>& points, const std::vector<SourceCircle>& circles)
{
    const std::vector<mat_point> ring = withoutSteps(points);
    std::vector<Chord> runs;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        Chord chord = {ring[i], ring[(i + 1) % ring.size()]};
        chord.circle = bestCircle(chord, circles, runs.empty() ? nullptr : runs.back().circle);
        if (chord.circle)
            chord.sweep = angleBetween(exact(chord.start) - chord.circle->centre,
                                       exact(chord.end) - chord.circle->centre);

        if (!runs.empty() && continues(runs.back(), chord)) {
            runs.back().end = chord.end;
            runs.back().sweep += chord.sweep;
        } else {
            runs.push_back(chord);
        }
    }

    // The ring may begin in the middle of a run.
    if (runs.size() > 1 && continues(runs.back(), runs.front())) {
        runs.front().start = runs.back().start;
        runs.front().sweep += runs.back().sweep;
        runs.pop_back();
    }

    Outline outline;
    for (const Chord& run : runs) {
        if (run.circle)
            appendRoundedArc(outline, run.start, run.end, rounded(run.circle->centre), run.sweep);
        else
            appendEdge(outline, lineEdge(run.start, run.end));
    }
    return outline;
}

} // namespace Quemora
