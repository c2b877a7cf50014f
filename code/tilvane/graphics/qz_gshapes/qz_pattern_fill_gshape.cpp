/*
 * Draws a fill inside a panel outline, either as a plain area or as a grid of copies of one
 * symbol. setCommand takes the symbol from the command and prepares the gradients and the clip, so
 * the outline has to be in place before it is called. paint then draws the outline, asks tileSteps
 * for the grid and leaves the symbols to paintTiles. marginRects serves both the clip and the
 * frames that paint draws around the margins.
 */
#include "graphics/qz_gshapes/qz_pattern_fill_gshape.h"

#include "graphics/qz_gshapes/qz_brush_palette.h"
#include "graphics/qz_gshapes/qz_paint_guards.h"
#include "graphics/qz_gshapes/qz_panel_geometry.h"
#include "graphics/qz_gshapes/qz_scene_geometry.h"
#include "graphics/qz_gshapes/qz_shape_painters.h"
#include "graphics/qz_gshapes/qz_shape_paths.h"
#include "model/qz_command/qz_fill_command.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"

#include <QPainter>

namespace Tilvane {

namespace {

constexpr const char* symbolContourElement = "FillSymbolContour";

/// A pattern that needs this many tiles along an axis is not drawn.
constexpr double tileLimit = 300;

bool isTiled(double extent, double step)
{
    // The test for a positive step comes first and keeps the division from a zero step. For an
    // extent of 3000 a step of 10 gives exactly 300 and is refused, while a step of 11 gives about
    // 273 and is drawn.
    return step > 0 && extent / step < tileLimit;
}

QPainterPath rectPath(const QRectF& rect)
{
    // A box without a positive width and height, such as one shrunk by more than half its size,
    // gives an empty path.
    QPainterPath path;
    if (rect.isValid())
        path.addRect(rect);
    return path;
}

} // namespace

PatternFillGShape::PatternFillGShape(QGraphicsItem* parent)
    : OutlineGShape(parent)
{
    setUpItem(QStringLiteral("PatternFillGShape"),
              ItemIsSelectable | ItemIsFocusable | ItemDoesntPropagateOpacityToChildren, translucent);
}

PatternFillGShape::~PatternFillGShape() = default;

bool PatternFillGShape::setCommand(Command* command)
{
    if (!mCommand.set(command))
        return false;
    updateContour();
    mNormalGradient = diagonalGradient(boundingRect(), Qt::yellow, Qt::darkYellow);
    mSelectedGradient = diagonalGradient(boundingRect(), Qt::cyan, Qt::blue);
    updateClip();
    update();
    return true;
}

Command* PatternFillGShape::getCommand() const
{
    return mCommand.get();
}

void PatternFillGShape::updateContour()
{
    // Clearing first means that a failed update leaves no symbol of the earlier settings behind.
    // paint then stops after the outline of a patterned fill.
    mSymbolContour.clear();
    if (QZ_LOG_FAILURE(mCommand->update()) == 0)
        mSymbolContour = mCommand->previewPolygon();
}

void PatternFillGShape::runPostCallback(const QString& name, PropertiesProvider_Interface* /*provider*/)
{
    if (sameName(name, "applyPatternFillProps")) {
        updateContour();
        update();
    } else {
        GShape::runPostCallback(name, nullptr);
    }
}

int PatternFillGShape::readChildXml(const QString& elementName, XmlHelper& xml)
{
    return QZ_LOG_FAILURE(sameName(elementName, symbolContourElement)
                              ? mSymbolContour.readXml(xml)
                              : GShape::readChildXml(elementName, xml));
}

int PatternFillGShape::writeChildrenXml(XmlHelper& xml)
{
    QZ_TRY(GShape::writeChildrenXml(xml));
    return QZ_LOG_FAILURE(xml.writeChild(symbolContourElement, [&] { return mSymbolContour.writeXml(xml); }));
}

std::vector<QRectF> PatternFillGShape::marginRects() const
{
    if (outline().isEmpty())
        return {};

    const auto grown = [units = mCommand->units()](const Polygon& polygon, double margin) {
        const QRectF box = toQRectF(polygon.boundingRect());
        // A negative margin shrinks the box. Both sides move, so the size changes by the doubled
        // margin, which is converted on its own. With pixels as units, a box at (0, 0) of 100 by
        // 50 and a margin of -5 becomes one at (5, 5) of 90 by 40.
        const double once = Units::units2Pixels(margin, units);
        const double twice = Units::units2Pixels(2 * margin, units);
        return QRectF(box.x() - once, box.y() - once, box.width() + twice, box.height() + twice);
    };
    // The area's own box must stay first, because updateClip starts from it and subtracts all that
    // follow. The profile spacing is negated to keep symbols away from the edge, while the boards'
    // boxes grow by their spacing.
    std::vector rects{grown(outline(), -mCommand->values().profileSpacing)};
    for (const Polygon& board : outline().subPolygons())
        rects.push_back(grown(board, mCommand->values().snrSpacing));
    return rects;
}

void PatternFillGShape::updateClip()
{
    const std::vector<QRectF> rects = marginRects();
    // An outline without an area leaves the clip as it was.
    if (rects.empty())
        return;
    mClip = rectPath(rects.front());
    for (auto board = rects.begin() + 1; board != rects.end(); ++board)
        mClip -= rectPath(*board);
}

QSizeF PatternFillGShape::tileSteps() const
{
    const auto& values = mCommand->values();
    // A hatch repeats at its pitch in both directions, whatever the size of its symbol.
    if (mCommand->isHatched())
        return QSizeF(mCommand->hatchPitchPixels(), mCommand->hatchPitchPixels());

    QSizeF steps = toQRectF(mSymbolContour.boundingRect()).size();
    // The user's steps are gaps between symbols, not distances between their origins: a symbol of
    // 20 by 10 with steps of 5 and 3 pixels repeats every 25 by 13.
    if (values.fillType == FillType::UserDefined) {
        steps += QSizeF(Units::units2Pixels(values.stepX, mCommand->units()),
                        Units::units2Pixels(values.stepY, mCommand->units()));
    }
    return steps;
}

QBrush PatternFillGShape::gradientBrush() const
{
    return isSelected() ? mSelectedGradient : mNormalGradient;
}

QBrush PatternFillGShape::tileBrush() const
{
    // In a negative fill the area itself has the gradient, so the symbols take the parent's brush
    // and look like openings in it. White stands in when the parent is not a GShape.
    if (mCommand->values().polarity == FillPolarity::PositiveFill)
        return gradientBrush();
    const auto* parent = dynamic_cast<const GShape*>(parentItem());
    return parent ? parent->brush() : QBrush(Qt::white);
}

void PatternFillGShape::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                              QWidget* /*widget*/)
{
    const auto& values = mCommand->values();
    const bool plain = values.fillType == FillType::SolidFill || values.fillType == FillType::RasterFill;
    painter->setPen(pen());
    // A plain or negative fill colours the whole area here. For a positive pattern the outline
    // stays unfilled, and the colour comes with the tiles.
    painter->setBrush(plain || values.polarity == FillPolarity::NegativeFill ? gradientBrush() : QBrush());
    drawPolygonShape(outline(), *painter);

    const QRectF area = boundingRect();
    if (!plain) {
        if (mSymbolContour.isEmpty())
            return;
        const QSizeF steps = tileSteps();
        // Both axes must pass. If the grid is too fine on either, the tiles and the margin frames
        // are left out and only the outline and the selection rectangle remain.
        if (isTiled(area.width(), steps.width()) && isTiled(area.height(), steps.height())) {
            paintTiles(*painter, steps);
            for (const QRectF& rect : marginRects())
                drawSelectionRect(*painter, rect);
        }
    }
    drawSelectionRect(*painter, area);
}

void PatternFillGShape::paintTiles(QPainter& painter, const QSizeF& steps) const
{
    const SavedPainter saved(painter);
    if (!mClip.isEmpty())
        painter.setClipPath(mClip, Qt::IntersectClip);
    painter.setBrush(tileBrush());

    const QRectF symbolBox = toQRectF(mSymbolContour.boundingRect());
    // The symbol is moved so that its box starts at (0, 0), which lets each tile be placed by its
    // grid position alone. A symbol whose box starts at (4, 6) is shifted by (-4, -6) first.
    const QPainterPath tile = polygonAreaPath(mSymbolContour).translated(-symbolBox.topLeft());
    const QRectF area = boundingRect();
    const QRectF paintable = paintableArea(painter);
    const std::vector<double> rows = tilePlaces(area.y(), area.height(), steps.height());
    for (const double x : tilePlaces(area.x(), area.width(), steps.width())) {
        for (const double y : rows) {
            // Tiles outside the visible part of the device are skipped, which saves most of the
            // work when zoomed in.
            if (paintable.intersects(QRectF(QPointF(x, y), symbolBox.size())))
                painter.drawPath(tile.translated(x, y));
        }
    }
}

} // namespace Tilvane
