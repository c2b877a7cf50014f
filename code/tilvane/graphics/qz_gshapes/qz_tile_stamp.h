#pragma once

#include <QImage>
#include <QPainterPath>

#include <array>

class QPainter;

namespace Tilvane {

/// Fills one path at many places of an image. A path that is small on the screen is rasterised once for
/// each eighth of a pixel that it may be off, and then only copied.
class TileStamp
{
public:
    /// Takes the painter over until it ends, and draws with its transform, brush and opacity.
    TileStamp(QPainter& painter, const QPainterPath& path);
    ~TileStamp();
    Q_DISABLE_COPY_MOVE(TileStamp)

    void drawAt(const QPointF& place);

private:
    static constexpr int phases = 8;

    const QImage& sprite(int phaseX, int phaseY);

    QPainter& mPainter;
    QPainterPath mPath;
    QTransform mTransform;
    qreal mOpacity;
    QRectF mDeviceBox; ///< of the path at (0, 0)
    bool mUsesSprites;
    std::array<std::array<QImage, phases>, phases> mSprites;
};

} // namespace Tilvane
