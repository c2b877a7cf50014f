#pragma once

#include <QPointF>
#include <QRectF>

#include <memory>

class QGraphicsRectItem;
class QGraphicsScene;

namespace Tilvane {

/// The rubber band that one click starts and another ends. It is an item of the scene only in between, and
/// must be cancelled before the scene is cleared. Points are the scene's.
class TwoClickBand
{
public:
    explicit TwoClickBand(QGraphicsScene& scene);
    ~TwoClickBand();

    bool isActive() const { return mBandItem != nullptr; }

    void start(const QPointF& corner);
    void stretchTo(const QPointF& corner);
    /// Ends the band and gives the area that it spans.
    QRectF finish(const QPointF& corner);
    void cancel();

private:
    QRectF areaTo(const QPointF& corner) const { return QRectF(mStart, corner).normalized(); }

    QGraphicsScene& mScene;
    std::unique_ptr<QGraphicsRectItem> mBandItem;
    QPointF mStart;
};

} // namespace Tilvane
