/*
 * Turns a fill command into the sizes, brushes and tile outlines that describe its look. The
 * constructor sets the spacings, then branches on the fill type: solid and raster fills need only
 * a background and a stripe height and return early, while the others take their tiles from
 * takePattern or takeSymbol and share the brushes set at the end. Either helper may return without
 * adding a tile, which leaves the picture with points only.
 */
#include "graphics/qz_gshapes/qz_fill_picture.h"

#include "graphics/qz_gshapes/qz_brush_palette.h"
#include "graphics/qz_gshapes/qz_scene_geometry.h"
#include "graphics/qz_gshapes/qz_shape_paths.h"
#include "model/qz_command/qz_fill_command.h"
#include "model/qz_gen/qz_length.h"

namespace Tilvane {
namespace {

constexpr int maxPatternTilesAcross = 600;
constexpr int maxSymbolTilesAcross = 300;

int pixelsOf(const PatternFillCommand& fill, float length)
{
    return Units::units2Pixels(length, fill.units());
}

/// Dots or hatch lines of that diameter or width.
void takePattern(FillPicture& picture, const PatternFillCommand& fill, float size)
{
    const int pixels = pixelsOf(fill, size);
    // A dot or line no wider than a micron leaves the tile sizes and steps at their defaults too.
    if (pixels <= (1_micron).pixels())
        return;

    for (const auto& shape : fill.previewShapes()) {
        QPainterPath path;
        if (const auto* segment = dynamic_cast<const Segment*>(shape.get())) {
            // A segment that yields no outline is left out, and the rest of the pattern still
            // counts.
            if (segmentOutlinePath(*segment, path) != 0)
                continue;
        } else {
            path.addEllipse(toQRectF(shape->boundingRect()));
        }
        picture.tileShapes.push_back(path);
    }
    const int pitch = fill.patternPitchPixels();
    picture.tileSize = QSizeF(pixels, pixels);
    picture.tileStep = QSizeF(pitch, pitch);
    picture.minPointStep = picture.tileStep;
    picture.maxTilesAcross = maxPatternTilesAcross;
}

void takeSymbol(FillPicture& picture, const PatternFillCommand& fill)
{
    const Polygon& symbol = fill.previewPolygon();
    if (symbol.isEmpty())
        return;

    const QRectF box = toQRectF(symbol.boundingRect());
    // Moves the symbol's box to the origin: a box from (-50, -20) to (50, 20) becomes one from (0,
    // 0) to (100, 40).
    picture.tileShapes = {polygonAreaPath(symbol).translated(-box.topLeft())};
    picture.tileSize = box.size();
    picture.tileStep = box.size();
    // The user's steps are gaps between boxes: a width of 100 and a gap of 30 repeat every 130.
    // Other symbols stand edge to edge.
    if (fill.values().fillType == FillType::UserDefined)
        picture.tileStep += QSizeF(pixelsOf(fill, fill.values().stepX), pixelsOf(fill, fill.values().stepY));
    picture.minPointStep = QSizeF(fill.patternPitchPixels(), picture.tileStep.height());
    picture.maxTilesAcross = maxSymbolTilesAcross;
}

} // namespace

FillPicture::FillPicture(const PatternFillCommand& fill, const QBrush& panelBrush,
                         const QBrush& negativeTileBrush)
    : profileSpacing(pixelsOf(fill, fill.values().profileSpacing))
    , boardSpacing(pixelsOf(fill, fill.values().snrSpacing))
{
    const QColor colour = BrushPalette::visibleColour(ColourGroup::PatternFills, fill.isSelected());
    const bool negative = fill.values().polarity == FillPolarity::NegativeFill;

    switch (fill.values().fillType) {
    case FillType::SolidFill:
    case FillType::RasterFill:
        kind = fill.values().fillType == FillType::SolidFill ? Kind::Solid : Kind::Stripes;
        // The colour already depends on the selection, so a selected negative fill shows it
        // instead of the panel brush.
        background = negative && !fill.isSelected() ? panelBrush : colour;
        minStripeHeight = pixelsOf(fill, fill.values().minBrushSize);
        return;
    case FillType::PositiveDots:
    case FillType::NegativeDots:
        takePattern(*this, fill, fill.values().dotDiameter);
        break;
    case FillType::PositiveHatch:
    case FillType::NegativeHatch:
        takePattern(*this, fill, fill.values().lineWidth);
        break;
    default:
        takeSymbol(*this, fill);
    }
    // A negative pattern is a coloured ground with its tiles in the other brush; a positive one
    // has no ground.
    background = negative ? colour : QBrush();
    tileBrush = fill.values().polarity == FillPolarity::PositiveFill ? colour : negativeTileBrush;
    cutsTiles = fill.values().cutPrimitives;
    pointColour = colour;
}

} // namespace Tilvane
