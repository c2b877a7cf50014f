/*
 * Builds the outline of what is cut around a break tab, scaled to a fixed tab length. The tool's
 * centre line is drawn for the right side, mirrored to the left and widened to the path's width;
 * then the holes are united with it. The traits of the tab's type decide which parts appear.
 */
#include "widgets/breaktab_picture.h"

#include "database/breaktab_library.h"

#include <QPen>
#include <QtMath>

#include <algorithm>

namespace Quemora {
namespace {

// The picture is scaled so that every tab has this length.
constexpr double tabLength = 1000;
constexpr double pathWidth = 400;
constexpr double pathLength = 700;
// Bounds the work for a large hole count; the parameters themselves are not changed.
constexpr int mostHolesDrawn = 60;

} // namespace

QPainterPath breaktabPicture(const dml_brktab_params& params)
{
    // The length is the divisor of the scale, so zero must not get past here.
    if (params.length <= 0)
        return {};
    const BreaktabTraits traits = breaktabTraits(params.type);
    // With a tab length of 400000, a hole diameter of 100000 becomes 250.
    const auto scaled = [&](int length) { return length * tabLength / params.length; };

    // The end is at (700, -200). The round cap reaches 200 further, so the cut stops at x = 500,
    // the side of the tab, and touches y = 0.
    const QPointF end((tabLength + pathWidth) / 2, -pathWidth / 2);
    QPainterPath centreLine(end + QPointF(pathLength, 0));
    centreLine.lineTo(end);
    if (traits.exitEntryLength) {
        // An inverted tab leaves into the board, an angled one away from it.
        const double angle = qDegreesToRadians(traits.exitEntryAngle ? 180.0 + params.exitEntryAngle : 90.0);
        centreLine.lineTo(end + scaled(params.exitEntryLength) * QPointF(std::cos(angle), std::sin(angle)));
    }
    centreLine.addPath(centreLine * QTransform::fromScale(-1, 1));
    const QPen tool(Qt::black, pathWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPainterPath cut = QPainterPathStroker(tool).createStroke(centreLine);

    QPainterPath holes;
    // Overlapping holes stay filled; the default odd-even rule would leave gaps where two of them
    // meet.
    holes.setFillRule(Qt::WindingFill);
    const auto drill = [&](double x, double y, int diameter) {
        holes.addEllipse(QPointF(x, y), scaled(diameter) / 2, scaled(diameter) / 2);
    };
    const double row = -scaled(params.holeOffset);
    const int count = traits.holes ? std::min(params.holeCount, mostHolesDrawn) : 0;
    // Centres the row on the tab: three holes lie at -1, 0 and 1 spacings, two at -0.5 and 0.5.
    for (int i = 0; i < count; ++i)
        drill((i - (count - 1) / 2.0) * scaled(params.holeSpacing), row, params.holeDiameter);
    if (traits.edgeHoles) {
        for (const int side : {-1, 1})
            drill(side * tabLength / 2, row + scaled(params.edgeEntry), params.edgeDiameter);
    }
    return cut.united(holes);
}

} // namespace Quemora
