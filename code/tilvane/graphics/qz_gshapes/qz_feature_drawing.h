#pragma once

#include "model/qz_shapes/qz_polygon.h"

#include <QPainterPath>
#include <QVector>

namespace Tilvane {

class AddFeatureCommand;

/// The paths of a feature's preview, kept from one frame to the next. They are checked against the preview
/// itself, so no change of the command has to be announced.
class FeatureDrawing
{
public:
    /// Builds the paths anew when the preview is not the one that they were built from.
    void follow(const AddFeatureCommand& command);

    /// A barcode's background; empty for any other feature.
    const QPainterPath& background() const { return mBackground; }
    const QPainterPath& figure() const { return mFigure; }
    /// Around both paths.
    const QRectF& bounds() const { return mBounds; }

private:
    struct Preview
    {
        Polygon outline;
        QVector<Segment> strokes;
        bool hasBackground = false;
    };

    Preview mPreview;
    QPainterPath mBackground;
    QPainterPath mFigure;
    QRectF mBounds;
};

} // namespace Tilvane
