/*
 * Stamps one path at many places, choosing at construction between two ways by the longer side of
 * the path's device box: up to 48 pixels it copies cached images, above that it fills the
 * translated path. Copying needs a painter without transform and opacity, so both are captured
 * before the reset and built into each image instead. The painter's state is saved for the stamp's
 * lifetime and restored at its end.
 */
#include "graphics/qz_gshapes/qz_tile_stamp.h"

#include <QPainter>
#include <QtMath>

namespace Tilvane {
namespace {

/// Larger tiles are few enough to be filled one by one.
constexpr double largestSprite = 48;
/// Without antialiasing, tiles this small would beat against the pixels and come out in patches.
constexpr double largestSmoothSprite = 3;

} // namespace

TileStamp::TileStamp(QPainter& painter, const QPainterPath& path)
    : mPainter(painter)
    , mPath(path)
    , mTransform(painter.worldTransform())
    , mOpacity(painter.opacity())
    , mDeviceBox(mTransform.mapRect(mPath.controlPointRect()))
    , mUsesSprites(std::max(mDeviceBox.width(), mDeviceBox.height()) <= largestSprite)
{
    mPainter.save();
    if (mUsesSprites) {
        mPainter.resetTransform();
        mPainter.setOpacity(1);
    }
}

TileStamp::~TileStamp()
{
    mPainter.restore();
}

void TileStamp::drawAt(const QPointF& place)
{
    if (!mUsesSprites) {
        mPainter.fillPath(mPath.translated(place), mPainter.brush());
        return;
    }
    // The mapped place contains the transform's translation, and so does mDeviceBox; it is
    // subtracted here to count once.
    const QPointF shift = mTransform.map(place) - QPointF(mTransform.dx(), mTransform.dy());
    // Rounds the corner to eighths of a pixel and splits it: 10.3 becomes 82, so pixel 10 and
    // phase 2. Flooring keeps the phase within 0 to 7 for negative corners too: -0.3 becomes -2,
    // so pixel -1 and phase 6.
    const QPoint corner = ((mDeviceBox.topLeft() + shift) * phases).toPoint();
    const QPoint pixel(qFloor(double(corner.x()) / phases), qFloor(double(corner.y()) / phases));
    const QPoint phase = corner - pixel * phases;
    mPainter.drawImage(pixel, sprite(phase.x(), phase.y()));
}

const QImage& TileStamp::sprite(int phaseX, int phaseY)
{
    QImage& image = mSprites[phaseX][phaseY];
    if (image.isNull()) {
        // The extra pixel leaves room for the phase's shift of up to 7/8.
        image = QImage(qCeil(mDeviceBox.width()) + 1, qCeil(mDeviceBox.height()) + 1,
                       QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const QPointF shift = QPointF(phaseX, phaseY) / phases - mDeviceBox.topLeft();
        QPainter painter(&image);
        painter.setRenderHints(mPainter.renderHints());
        if (std::min(mDeviceBox.width(), mDeviceBox.height()) <= largestSmoothSprite)
            painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(mOpacity);
        // The shift is multiplied on the right, so it applies after mTransform and counts in
        // device pixels.
        painter.setWorldTransform(mTransform * QTransform::fromTranslate(shift.x(), shift.y()));
        painter.fillPath(mPath, mPainter.brush());
    }
    return image;
}

} // namespace Tilvane
