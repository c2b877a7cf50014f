/*
 * Keeps a path and a colour, and at each repaint scales the path evenly to fit the frame less a
 * margin.
 */
#include "widgets/shape_preview.h"

#include <QPainter>

namespace Quemora {

ShapePreview::ShapePreview(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(StyledPanel);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void ShapePreview::setShape(const QPainterPath& shape, const QColor& colour)
{
    mShape = shape;
    mColour = colour;
    update();
}

void ShapePreview::paintEvent(QPaintEvent* event)
{
    constexpr int margin = 12;

    QFrame::paintEvent(event);
    const QRectF box = mShape.boundingRect();
    // Also keeps a zero width or height out of the divisions below.
    if (box.isEmpty())
        return;
    const QRectF room = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    // The tighter direction decides: a box of 100 by 50 in a room of 200 by 200 gets 2, not 4.
    const double scale = std::min(room.width() / box.width(), room.height() / box.height());

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(room.center());
    // Points pass these transforms from the last to the first: box centre to the origin, scaling
    // with y flipped, then to the middle of the room.
    painter.scale(scale, -scale);
    painter.translate(-box.center());
    painter.fillPath(mShape, mColour);
}

} // namespace Quemora
