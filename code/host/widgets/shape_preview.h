#pragma once

#include <QFrame>
#include <QPainterPath>

namespace Quemora {

/// Shows one filled shape, with its y axis up, as large as fits.
class ShapePreview : public QFrame
{
public:
    explicit ShapePreview(QWidget* parent = nullptr);

    const QPainterPath& shape() const { return mShape; }
    void setShape(const QPainterPath& shape, const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPainterPath mShape;
    QColor mColour;
};

} // namespace Quemora
