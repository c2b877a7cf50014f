/*
 * Shows a single line or arc as a scene item. The constructors, setShape and addTo all hand their
 * geometry to setSegment, which also names the item, and paint draws the stored segment in the
 * selection brush with a selection rectangle around it.
 */
#include "graphics/qz_gshapes/qz_segment_gshape.h"

#include "graphics/qz_gshapes/qz_shape_painters.h"
#include "model/qz_gen/qz_length.h"
#include "model/qz_gen/qz_text.h"

#include <QPainter>

#define QZ_CATALOG "qz_gshapes"

namespace Tilvane {

SegmentGShape::SegmentGShape(QGraphicsItem* parent)
    : GShape(parent)
{
    setFlags(flags() | ItemIsSelectable | ItemIsFocusable | ItemDoesntPropagateOpacityToChildren);
    setOpacity(translucent);
    setBrush(Qt::red);
}

SegmentGShape::SegmentGShape(int x1, int y1, int x2, int y2, QGraphicsItem* parent)
    : SegmentGShape(parent)
{
    setSegment(Segment(Point(x1, y1), Point(x2, y2)));
}

SegmentGShape::SegmentGShape(int x1, int y1, int x2, int y2, int xc, int yc, bool clockwise,
                             QGraphicsItem* parent)
    : SegmentGShape(parent)
{
    setSegment(Segment(Point(x1, y1), Point(x2, y2), Point(xc, yc), clockwise));
}

void SegmentGShape::addTo(GShape& parent, Segment segment, const Point& origin, int width)
{
    // The child will stand at the origin, so the segment is made relative to it: with the origin
    // at (100, 50), a line from (120, 50) to (140, 50) becomes (20, 0) to (40, 0). The negation is
    // done in double because the least int has no positive counterpart.
    segment.translate(truncated(-double(origin.x())), truncated(-double(origin.y())));

    auto* item = new SegmentGShape(&parent);
    item->setSegment(segment);
    item->setTransformation(float(origin.x()), float(origin.y()), 0, false);
    // The width has to follow setSegment, which replaces the whole segment along with its line
    // width.
    item->setWidth(width);
    item->setBrush(parent.brush());
    item->setPen(parent.pen());
}

void SegmentGShape::setWidth(int width)
{
    // Qt needs this call before the bounding rectangle changes, or its scene index goes stale.
    prepareGeometryChange();
    mSegment.setLineWidth(width);
}

bool SegmentGShape::setCommand(Command* command)
{
    mCommand = command;
    return true;
}

void SegmentGShape::setShape(const Shape* shape)
{
    // A null pointer or another kind of shape fails the cast and leaves the present segment alone.
    if (const auto* segment = dynamic_cast<const Segment*>(shape))
        setSegment(*segment);
}

void SegmentGShape::setSegment(const Segment& segment)
{
    prepareGeometryChange();
    mSegment = segment;
    setData(displayNameKey, segment.isCurve() ? QZ_TEXT(4598, "Arc") : QZ_TEXT(4600, "Line"));
}

void SegmentGShape::runPostCallback(const QString& name, PropertiesProvider_Interface* /*provider*/)
{
    if (sameName(name, "applySegmentProps"))
        update();
    else
        GShape::runPostCallback(name, nullptr);
}

void SegmentGShape::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    painter->setBrush(selectionBrush());
    drawSegmentShape(mSegment, *painter);
    drawSelectionRect(*painter, boundingRect());
}

} // namespace Tilvane
