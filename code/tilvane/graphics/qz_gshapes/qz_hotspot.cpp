#include "graphics/qz_gshapes/qz_hotspot.h"

#include "graphics/qz_gshapes/qz_brush_palette.h"
#include "graphics/qz_gshapes/qz_gshape.h"
#include "graphics/qz_gshapes/qz_paint_guards.h"
#include "graphics/qz_gview/qz_gview.h"
#include "model/qz_command/qz_feature_reference.h"

namespace Tilvane {

Hotspot::Hotspot(QGraphicsItem* parent)
    : QGraphicsEllipseItem(parent)
    , mElement(RefElement::ReferToPanel)
    , mPointIndex(RefPoint::BottomLeft)
{
    setFlags(ItemIsSelectable | ItemIsFocusable);
    setData(displayNameKey, QStringLiteral("HotSpot"));
    setOpacity(translucent);
    setZValue(ZValue::hotspot);

    const qreal diameter = mmToPixels(5);
    setRect(-diameter / 2, -diameter / 2, diameter, diameter);
    setBrush(markerBrush(rect()));
}

void Hotspot::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const ProgressDisplayOff progressOff;
    QGraphicsEllipseItem::paint(painter, option, widget);
}

QVariant Hotspot::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedHasChanged && value.toBool()) {
        if (MainGraphicsView* view = canvasOf(scene()))
            view->featureEditEvent(FeatureEditEvent::HotspotChosen, this);
    }
    return QGraphicsEllipseItem::itemChange(change, value);
}

void Hotspot::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Qt would end the click by deselecting the features that the press has just given this reference.
    if (!isSelected())
        QGraphicsEllipseItem::mouseReleaseEvent(event);
    // Only a marker that is not selected can be chosen again.
    setSelected(false);
}

} // namespace Tilvane
