#include "graphics/qz_gshapes/qz_feature_drawing.h"

#include "graphics/qz_gshapes/qz_shape_paths.h"
#include "model/qz_command/qz_barcode_command.h"

namespace Tilvane {

namespace {

bool hasBackground(const AddFeatureCommand& command)
{
    return command.commType() == CommandType::AddBarcode
           && static_cast<const AddBarcodeComm&>(command).barcodeValues().addBackground;
}

} // namespace

void FeatureDrawing::follow(const AddFeatureCommand& command)
{
    // The strokes are implicitly shared with the command's, so unchanged ones compare at once.
    if (mPreview.outline == command.previewShape() && mPreview.strokes == command.previewShapes()
        && mPreview.hasBackground == hasBackground(command))
        return;

    mPreview = {command.previewShape(), command.previewShapes(), hasBackground(command)};
    mBackground = mFigure = QPainterPath();
    if (command.commType() == CommandType::AddText || command.commType() == CommandType::AddBarcode) {
        // Every stroke's outline runs the same way round, so this rule fills their union.
        mFigure.setFillRule(Qt::WindingFill);
        QPainterPath* target = mPreview.hasBackground ? &mBackground : &mFigure;
        for (const Segment& stroke : command.previewShapes()) {
            QPainterPath path;
            if (segmentOutlinePath(stroke, path) == 0)
                target->addPath(path);
            target = &mFigure;
        }
    } else {
        mFigure = polygonAreaPath(mPreview.outline);
    }
    mBounds = mFigure.controlPointRect() | mBackground.controlPointRect();
}

} // namespace Tilvane
