#pragma once

#include <QGraphicsEllipseItem>

namespace Tilvane {

enum class RefElement : int;
enum class RefPoint : int;

/// Marks one of the points that features are placed from. Selecting it offers that point to the canvas as
/// the new reference.
class Hotspot : public QGraphicsEllipseItem
{
public:
    /// Stands for the panel's bottom left corner.
    explicit Hotspot(QGraphicsItem* parent = nullptr);

    RefElement element() const { return mElement; }
    void setElement(RefElement element) { mElement = element; }
    RefPoint pointIndex() const { return mPointIndex; }
    void setPointIndex(RefPoint point) { mPointIndex = point; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    RefElement mElement;
    RefPoint mPointIndex;
};

} // namespace Tilvane
