/*
 * Turns each sub-polygon of the outline into child segment items that draw the moat.
 * createSegments has growOutline convert the segments to host edges and enlarge the contour, then
 * converts the resulting edges back. It runs when a command is set and on the applyMoatProps
 * callback, but not when the outline changes, so the outline has to be there first or
 * createSegments be called afterwards.
 */
#include "graphics/qz_gshapes/qz_moat_gshape.h"

#include "graphics/qz_gshapes/qz_segment_gshape.h"
#include "graphics/qz_gshapes/qz_shape_painters.h"
#include "model/qz_command/qz_moat_command.h"
#include "model/qz_gen/qz_host_memory.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"

#include <quemora/mat_contour.h>
#include <quemora/mat_transform.h>

#include <vector>

#define QZ_CATALOG "qz_gshapes"

namespace Tilvane {

namespace {

mat_edge edgeOf(const Segment& segment)
{
    mat_edge edge{mat_edge_kind::Line, segment.startPoint().toHost(), segment.endPoint().toHost()};
    if (segment.isCurve()) {
        edge.kind = mat_edge_kind::Arc;
        edge.centre = segment.centerPoint().toHost();
        edge.clockwise = segment.isClockWise();
        edge.external = true;
    }
    return edge;
}

Segment segmentOf(const mat_edge& edge)
{
    const Point start(edge.start);
    const Point end(edge.end);
    if (edge.kind == mat_edge_kind::Arc)
        return Segment(start, end, Point(edge.centre), edge.clockwise);
    return Segment(start, end);
}

/// The board's outline as an island, grown by the distance.
int growOutline(const Polygon& board, int distance, mat_cont_ptr& grown)
{
    std::vector<mat_edge> edges;
    for (const Segment& segment : board.segments())
        edges.push_back(edgeOf(segment));
    const int count = int(edges.size());

    QZ_TRY(mat__poly_create_fn(count + 2, inOut(grown)));
    QZ_TRY(mat__poly_add_edges(inOut(grown), edges.data(), count));
    QZ_TRY(mat__poly_close(grown.get()));
    if (grown->kind != mat_cont_kind::Polygon || grown->first.kind != mat_edge_kind::Start || !grown->closed)
        return QZ_LOG_FAILURE(statusFailed);
    // A contour that is not an island is reversed, so the direction in which the board was drawn
    // does not decide how it grows.
    if (!grown->island)
        QZ_TRY(mat__poly_change_dir(grown.get()));

    bool hasResult = false;
    QZ_TRY(mat__cont_enlarge(inOut(grown), distance, &hasResult));
    // The call can succeed and yet leave no contour, which counts as a failure here.
    return hasResult ? 0 : QZ_LOG_FAILURE(statusFailed);
}

} // namespace

MoatGShape::MoatGShape(QGraphicsItem* parent)
    : OutlineGShape(parent)
{
    setUpItem(QZ_TEXT(3269, "Moat"),
              ItemIsSelectable | ItemIsFocusable | ItemDoesntPropagateOpacityToChildren, translucent);
    setBrush(Qt::red);
    setZValue(ZValue::moat);
}

MoatGShape::~MoatGShape() = default;

bool MoatGShape::setCommand(Command* command)
{
    if (!mCommand.set(command))
        return false;
    createSegments();
    return true;
}

Command* MoatGShape::getCommand() const
{
    return mCommand.get();
}

int MoatGShape::createSegments()
{
    // childItems returns a copy of the list, so it holds still while the destructors take the
    // children off this item.
    qDeleteAll(childItems());
    if (outline().isEmpty())
        return 0;

    // With an outline present a command must be set, since the width comes from it.
    const int width = Units::units2Pixels(mCommand->values().lineWidth, mCommand->units());
    for (const Polygon& board : outline().subPolygons()) {
        mat_cont_ptr grown;
        QZ_TRY(growOutline(board, width / 2, grown));
        const mat_poly* boundary = nullptr;
        QZ_TRY(mat__cont_get_first_poly(grown.get(), &boundary));
        int count = 0;
        QZ_TRY(mat__poly_get_nedges(boundary, &count));
        if (count < 1)
            return 0;

        for (int index = 0; index < count; ++index) {
            mat_edge edge;
            QZ_TRY(mat__poly_get_edge(boundary, index, &edge));
            // Other kinds, such as a Start edge, are left out because segmentOf would make
            // straight lines of them.
            if (edge.kind != mat_edge_kind::Line && edge.kind != mat_edge_kind::Arc)
                continue;
            mat_limits limits;
            // An arc can reach past its end points: a half circle from 0, 0 to 10, 0 may go down
            // to y -5. The corner therefore comes from the limits of the whole edge.
            mat__trans_edge_limits(edge, &limits);
            SegmentGShape::addTo(*this, segmentOf(edge), Point(limits.xmin, limits.ymin), width);
        }
    }
    return 0;
}

void MoatGShape::runPostCallback(const QString& name, PropertiesProvider_Interface* /*provider*/)
{
    if (sameName(name, "applyMoatProps")) {
        createSegments();
        update();
    } else {
        GShape::runPostCallback(name, nullptr);
    }
}

void MoatGShape::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    drawSelectionRect(*painter, boundingRect());
}

} // namespace Tilvane
