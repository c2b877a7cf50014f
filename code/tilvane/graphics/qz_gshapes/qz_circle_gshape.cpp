/*
 * Draws a circle as a scene item, with two variants that reuse its painting. The variants run the
 * CircleGShape constructor first and then override some of what it set, so their changes must stay
 * in their own constructor bodies.
 */
#include "graphics/qz_gshapes/qz_circle_gshape.h"

#include "graphics/qz_gshapes/qz_brush_palette.h"
#include "graphics/qz_gshapes/qz_scene_geometry.h"
#include "graphics/qz_gshapes/qz_shape_painters.h"

#include <QPainter>

namespace Tilvane {

CircleGShape::CircleGShape(int x, int y, int diameter, QGraphicsItem* parent)
    : GShape(parent)
    , mCircle(x, y, diameter)
{
    setUpItem(QStringLiteral("CircleGShape"),
              ItemIsSelectable | ItemIsFocusable | ItemDoesntPropagateOpacityToChildren, translucent);
    setBrush(
        diagonalGradient(toQRectF(mCircle.boundingRect()), QColor(255, 0, 0, 127), QColor(0, 0, 255, 127)));
    setPen(Qt::NoPen);
}

void CircleGShape::setShape(const Shape* shape)
{
    // Null or a shape that is no circle leaves the item as it is.
    if (const auto* circle = dynamic_cast<const Circle*>(shape)) {
        // Qt requires this call before the bounds change, or the scene's index would keep the old
        // ones.
        prepareGeometryChange();
        mCircle = *circle;
    }
}

void CircleGShape::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    painter->setBrush(selectionBrush());
    painter->setPen(pen());
    drawEllipseShape(mCircle, *painter);
    drawSelectionRect(*painter, boundingRect());
}

ToolingHoleGShape::ToolingHoleGShape(int x, int y, int diameter, QGraphicsItem* parent)
    : CircleGShape(x, y, diameter, parent)
{
    setData(displayNameKey, QStringLiteral("ToolingHoleGShape"));
    setBrush(Qt::magenta);
}

Vertex::Vertex(int x, int y, int diameter, QGraphicsItem* parent)
    : CircleGShape(x, y, diameter, parent)
{
    setData(displayNameKey, QStringLiteral("Vertex"));
    // Takes back the flag that the base constructor set.
    setFlag(ItemIsSelectable, false);
}

} // namespace Tilvane
