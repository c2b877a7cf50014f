/*
 * Paints the fill of a panel in layers: the background or stripes, then the pattern as tiles or,
 * when these would be too fine, as points. With boards, the margins along the outline and around
 * each board are then erased from what was painted. The selection guides come last, so that the
 * erasing cannot touch them. Places on the grid are limited to the visible area before anything is
 * drawn there.
 */
#include "graphics/qz_gshapes/qz_fill_picture.h"
#include "graphics/qz_gshapes/qz_free_area.h"
#include "graphics/qz_gshapes/qz_paint_guards.h"
#include "graphics/qz_gshapes/qz_panel_geometry.h"
#include "graphics/qz_gshapes/qz_panel_layout.h"
#include "graphics/qz_gshapes/qz_scene_geometry.h"
#include "graphics/qz_gshapes/qz_shape_painters.h"
#include "graphics/qz_gshapes/qz_shape_paths.h"
#include "graphics/qz_gshapes/qz_tile_stamp.h"
#include "model/qz_gen/qz_length.h"

#include <QPainter>

namespace Tilvane {
namespace {

constexpr int maxStripes = 100;
constexpr int maxPointsAcross = 600;
constexpr int maxTileSizesInView = 2000;

/// The places at which something reaching from `low` to `high` meets the range.
std::vector<double> placesInRange(std::vector<double> places, double low, double high, double from, double to)
{
    // Touching counts as meeting. Something that reaches from -2 to 5 and is placed at 10 covers 8
    // to 15, and is kept for a range that starts at 15.
    std::erase_if(places, [&](double place) { return place + high < from || place + low > to; });
    return places;
}

/// Draws one picture: first all of the pattern, then it erases the margins. That costs far less than
/// clipping by the difference of the outline and many boards.
class FillDrawing
{
public:
    FillDrawing(QPainter& painter, const FillPicture& picture, const PanelLayout& layout)
        : mPainter(painter)
        , mPicture(picture)
        , mLayout(layout)
        , mVisible(paintableArea(painter))
        , mExtent(toQRectF(layout.extent))
    {
        // Without boards a fill keeps no margins.
        if (layout.hasBoards()) {
            // A negative growth moves the outline inwards, while the boards below grow outwards.
            // Without boards both paths stay empty.
            mOutline = polygonAreaPath(grownPolygon(layout.outline, -picture.profileSpacing));
            mBoard = polygonContourPath(grownPolygon(layout.board, picture.boardSpacing));
        }
    }

    void draw()
    {
        // With boards a plain background may cover the whole extent, because eraseMargins cuts it
        // back afterwards. Without boards nothing is erased, so the outline itself is filled.
        if (mPicture.kind == FillPicture::Kind::Stripes)
            drawStripes();
        else if (mLayout.hasBoards())
            mPainter.fillRect(mExtent & mVisible, mPicture.background);
        else
            mPainter.fillPath(polygonAreaPath(mLayout.outline), mPicture.background);

        const bool hasPattern = !mPicture.tileShapes.empty();
        // An empty step is kept out here because isTooFine divides by it.
        if (hasPattern && !mPicture.tileStep.isEmpty())
            isTooFine() ? drawPoints() : drawTiles();
        if (mLayout.hasBoards())
            eraseMargins();
        if (hasPattern)
            drawGuides();
    }

private:
    void drawStripes()
    {
        // The number of stripes stays near a hundred on a tall panel: a height of 50000 with a
        // minimum of 200 gives stripes of 500.
        const int height = std::max(mPicture.minStripeHeight, mLayout.extent.height / maxStripes);
        mPainter.setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        mPainter.setBrush(mPicture.background);
        for (const double y : tilePlaces(mExtent.y(), mExtent.height(), height)) {
            const QRectF stripe = QRectF(mExtent.x(), y, mExtent.width(), height) & mVisible;
            if (!stripe.isEmpty())
                mPainter.drawRect(stripe);
        }
    }

    bool isTooFine() const
    {
        // Tiles 50 wide give way to points once more than 2000 * 50 = 100000 of the scene is in
        // view across. The last two tests do not depend on the view but limit the tiles on the
        // whole panel.
        return mVisible.width() > maxTileSizesInView * mPicture.tileSize.width()
               || mVisible.height() > maxTileSizesInView * mPicture.tileSize.height()
               || mExtent.width() / mPicture.tileStep.width() >= mPicture.maxTilesAcross
               || mExtent.height() / mPicture.tileStep.height() >= mPicture.maxTilesAcross;
    }

    /// The grid's columns at which a box at (0, 0) comes into view.
    std::vector<double> visibleColumns(const QRectF& box, double step) const
    {
        // The box counts as well as the place, so a tile that is placed outside the view but
        // reaches into it is still drawn.
        return placesInRange(tilePlaces(mExtent.x(), mExtent.width(), step), box.left(), box.right(),
                             mVisible.left(), mVisible.right());
    }

    std::vector<double> visibleRows(const QRectF& box, double step) const
    {
        return placesInRange(tilePlaces(mExtent.y(), mExtent.height(), step), box.top(), box.bottom(),
                             mVisible.top(), mVisible.bottom());
    }

    void drawTiles()
    {
        // Tiles that may be cut are stamped at every visible place, and eraseMargins trims them.
        // Otherwise a tile that would meet a margin is left out whole. Without boards there are no
        // margins, and the empty paths must not decide.
        const bool wholeTilesOnly = !mPicture.cutsTiles && mLayout.hasBoards();
        const FreeArea freeArea(mOutline, mBoard, mLayout.columns, mLayout.rows);
        mPainter.setBrush(mPicture.tileBrush);
        for (const QPainterPath& shape : mPicture.tileShapes) {
            // Each shape of a tile has a box of its own, so its places are chosen separately from
            // those of the other shapes.
            const QRectF box = shape.boundingRect();
            const std::vector<double> columns = visibleColumns(box, mPicture.tileStep.width());
            TileStamp stamp(mPainter, shape);
            for (const double y : visibleRows(box, mPicture.tileStep.height())) {
                for (const double x :
                     wholeTilesOnly ? freeArea.freePlaces(box.translated(0, y), columns) : columns)
                    stamp.drawAt({x, y});
            }
        }
    }

    void drawPoints()
    {
        // On each axis the larger step wins. An extent 120000 wide asks for 200, which keeps a row
        // to about 600 points, unless the picture's own minimum is larger.
        const QSizeF step = mPicture.minPointStep.expandedTo(
            QSize(mLayout.extent.width / maxPointsAcross, mLayout.extent.height / maxPointsAcross));
        const QRectF cell(QPointF(), step);
        const std::vector<double> columns = visibleColumns(cell, step.width());
        mPainter.setPen(cosmeticPen(mPicture.pointColour));
        QPolygonF points;
        for (const double y : visibleRows(cell, step.height())) {
            points.clear();
            for (const double x : columns)
                points.append(QPointF(x, y) + cell.center());
            mPainter.drawPoints(points);
        }
    }

    void eraseMargins()
    {
        const SavedPainter saved(mPainter);
        mPainter.setOpacity(1);
        // This mode takes away what is already painted, by the alpha of the source, so black
        // serves only as an opaque colour. It removes whatever the same surface holds in these
        // places, not just this fill.
        mPainter.setCompositionMode(QPainter::CompositionMode_DestinationOut);

        QPainterPath outside = mOutline;
        // With this rule the outline becomes a hole in the visible rectangle, and the fill covers
        // what lies around it. Parts of the outline beyond the rectangle are filled too, but they
        // are out of sight.
        outside.setFillRule(Qt::OddEvenFill);
        outside.addRect(mVisible);
        mPainter.fillPath(outside, Qt::black);
        for (const QPointF& place : mLayout.placesMeeting(mBoard.controlPointRect(), mVisible))
            mPainter.fillPath(mBoard.translated(place), Qt::black);
    }

    void drawGuides()
    {
        drawSelectionRect(mPainter, toQRectF(grownBox(mLayout.extent, -mPicture.profileSpacing)));
        // The same spacings as in the constructor, but applied to boxes: the guides are rectangles
        // even where an outline is not.
        const QRectF box = toQRectF(grownBox(mLayout.boardBox, mPicture.boardSpacing));
        for (const QPointF& place : mLayout.placesMeeting(box, mVisible))
            drawSelectionRect(mPainter, box.translated(place));
    }

    QPainter& mPainter;
    const FillPicture& mPicture;
    const PanelLayout& mLayout;
    QRectF mVisible;
    QRectF mExtent;
    QPainterPath mOutline; ///< shrunk by its spacing
    QPainterPath mBoard;   ///< grown by its spacing
};

} // namespace

void FillPicture::draw(QPainter& painter, const PanelLayout& layout) const
{
    // The drawing holds only references to the painter, the picture and the layout, so it must not
    // outlive this statement.
    FillDrawing(painter, *this, layout).draw();
}

} // namespace Tilvane
