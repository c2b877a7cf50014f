/*
 * Draws a board outline filled with a grey gradient. The three constructors differ only in where
 * the outline comes from, and all end in setUp, which gives the item its shape, name, flags and
 * brush. Painting builds the contour path anew from the outline each time.
 */
#include "graphics/qz_gshapes/qz_board_gshape.h"

#include "graphics/qz_gshapes/qz_brush_palette.h"
#include "graphics/qz_gshapes/qz_shape_painters.h"
#include "graphics/qz_gshapes/qz_shape_paths.h"

#include <QPainter>

namespace Tilvane {

BoardGShape::BoardGShape(QGraphicsItem* parent)
    : OutlineGShape(parent)
{
    setUp(nullptr);
}

BoardGShape::BoardGShape(const Shape* boxSource, QGraphicsItem* parent)
    : OutlineGShape(parent)
{
    Polygon box;
    // Without a source, setUp receives an empty polygon rather than null.
    if (boxSource)
        box.setToBoundingRect(*boxSource);
    setUp(&box);
}

BoardGShape::BoardGShape(const Polygon* outline, QGraphicsItem* parent)
    : OutlineGShape(parent)
{
    setUp(outline);
}

void BoardGShape::setUp(const Shape* outline)
{
    // The shape comes first because the gradient below is laid over the item's bounding rectangle.
    OutlineGShape::setShape(outline);
    setUpItem(QStringLiteral("BoardGShape"),
              ItemIsSelectable | ItemIsFocusable | ItemDoesntPropagateOpacityToChildren, translucent);
    setBrush(diagonalGradient(GShape::boundingRect(), Qt::lightGray, Qt::darkGray));
}

void BoardGShape::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    const QPainterPath path = polygonContourPath(outline());
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawPath(path);
    drawSelectionRect(*painter, path.boundingRect());
}

} // namespace Tilvane
