/*
 * Draws a rectangle between two clicks and returns its area at the second. start sets the first
 * corner and shows the item, stretchTo moves the other corner, and finish or cancel removes the
 * item.
 */
#include "graphics/qz_gview/qz_two_click_band.h"

#include "graphics/qz_gshapes/qz_brush_palette.h"
#include "graphics/qz_gshapes/qz_gshape.h"
#include "graphics/qz_gshapes/qz_shape_painters.h"

#include <QGraphicsScene>

namespace Tilvane {
namespace {

std::unique_ptr<QGraphicsRectItem> createBandItem()
{
    QLinearGradient gradient = diagonalGradient(QRectF(0, 0, 1, 1), Qt::cyan, Qt::blue);
    // In ObjectMode the unit square above is scaled to the item, so the colours stretch with the
    // band.
    gradient.setCoordinateMode(QGradient::ObjectMode);

    auto item = std::make_unique<QGraphicsRectItem>();
    item->setZValue(ZValue::rubberBand);
    item->setOpacity(0.5);
    item->setPen(cosmeticPen(Qt::black));
    item->setBrush(gradient);
    return item;
}

} // namespace

TwoClickBand::TwoClickBand(QGraphicsScene& scene)
    : mScene(scene)
{}

TwoClickBand::~TwoClickBand() = default;

void TwoClickBand::start(const QPointF& corner)
{
    mStart = corner;
    mBandItem = createBandItem();
    stretchTo(corner);
    mScene.addItem(mBandItem.get());
}

void TwoClickBand::stretchTo(const QPointF& corner)
{
    if (isActive())
        mBandItem->setRect(areaTo(corner));
}

QRectF TwoClickBand::finish(const QPointF& corner)
{
    // Only the item goes; mStart is kept, so the area can still be computed.
    cancel();
    return areaTo(corner);
}

void TwoClickBand::cancel()
{
    // Deleting the item also takes it out of the scene.
    mBandItem.reset();
}

} // namespace Tilvane
