/*
 * Builds what the editor shows of a fill: a tile of circles or segments for dots and hatches, an
 * outline for a user symbol, and nothing for solid and raster fills. update picks the builder by
 * fill type, and the sizes are in host units.
 */
#include "model/qz_command/qz_fill_command.h"
#include "model/qz_command/qz_fill_options.h"
#include "model/qz_gen/qz_host_memory.h"
#include "model/qz_gen/qz_length.h"
#include "model/qz_gen/qz_library_job.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_shapes/qz_circle.h"

#include <numbers>
#include <span>

namespace Tilvane {

HatchType PatternFillCommand::hostHatchType() const
{
    return hatchTypes.contains(mValues.hatchType) ? mValues.hatchType : HatchType::Vertical;
}

int PatternFillCommand::hatchPitchPixels() const
{
    const float spacing = mValues.lineWidth + mValues.lineOffset;
    switch (mValues.hatchType) {
    case HatchType::Vertical:
    case HatchType::Horizontal:
    case HatchType::Cross:
        return pixels(spacing);
    case HatchType::Slash:
    case HatchType::BackSlash:
    case HatchType::DiagCross:
        // Diagonal lines a distance s apart meet the tile's sides every s times the square root of
        // 2, so a spacing of 10 needs a side of about 14.14.
        return pixels(narrowed(std::numbers::sqrt2 * spacing));
    }
    return 0;
}

int PatternFillCommand::patternPitchPixels() const
{
    if (isDotted())
        return truncated(double(pixels(mValues.dotDiameter)) + pixels(mValues.dotOffset));
    return isHatched() ? hatchPitchPixels() : 0;
}

int PatternFillCommand::update()
{
    // Cleared before any check, so a failure leaves no preview of earlier values behind.
    mPreviewPolygon.clear();
    mPreviewShapes.clear();
    QZ_TRY(fillTypes.check(mValues.fillType));
    if (isDotted())
        previewDots();
    else if (isHatched())
        QZ_TRY(previewHatch());
    else if (mValues.fillType == FillType::UserDefined)
        QZ_TRY(previewSymbol());
    return 0;
}

void PatternFillCommand::previewDots()
{
    // With a diameter of 10 and an offset of 14 the pitch is 24, so first is 5 and second 17. The
    // dots sit at (5, 17) and (17, 5), or at (5, 5) and (17, 17) when swapped.
    const int diameter = pixels(mValues.dotDiameter);
    const int first = diameter / 2;
    const int second = first + patternPitchPixels() / 2;
    const bool swapped = mValues.startByHalfDiameter;
    mPreviewShapes = {std::make_shared<Circle>(first, swapped ? first : second, diameter),
                      std::make_shared<Circle>(second, swapped ? second : first, diameter)};
}

int PatternFillCommand::previewHatch()
{
    QZ_TRY(hatchTypes.check(mValues.hatchType));
    const int width = pixels(mValues.lineWidth);
    dml_feature lines[2];
    int count = 0;
    // The array holds two lines, the most that a tile has, and count says how many were filled in.
    QZ_TRY(dml__fsym_hatch_pattern2flist(width, pixels(mValues.lineWidth + mValues.lineOffset),
                                         hostHatchType(), lines, &count));
    for (const dml_feature& line : std::span(lines).first(count)) {
        auto segment = std::make_shared<Segment>(Point(line.stroke.start), Point(line.stroke.end));
        segment->setLineWidth(width);
        mPreviewShapes.push_back(std::move(segment));
    }
    return 0;
}

int PatternFillCommand::previewSymbol()
{
    LibraryJob library;
    QZ_TRY(library.find());
    // Without a usable library the outline stays empty, which is not an error.
    if (!library.isUsable())
        return 0;
    const DmlSymbol& symbol = mValues.symbol;
    QZ_TRY(symbol.checkSystem());
    dml_pad_data ids = {};
    QZ_TRY(dml__fsym_name2fsym(library.id, symbol.name().toLocal8Bit().constData(), symbol.isMetric(), true,
                               &ids.jobId, &ids.symbolId));
    dml_feature pad(dml_feature_kind::Pad);
    pad.pad = ids;
    mat_cont_ptr contour;
    QZ_TRY(dml__fsym_contourize_flist(&pad, 1, inOut(contour)));
    mPreviewPolygon = Polygon::fromContour(contour.get());
    return 0;
}

} // namespace Tilvane
