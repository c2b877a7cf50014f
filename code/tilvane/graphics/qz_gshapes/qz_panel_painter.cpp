/*
 * Paints a panel from the bottom up: the outline, the boards, then the visible commands sorted
 * into layers. Each frame builds a fresh PanelLayout and compares it with the last one; only if
 * they are equal may strokes, tab outlines and fill images be taken over. The paint methods of the
 * commands rely on the layout, the visible area and the fill brush that paint sets first. What
 * belongs to one board is made once and drawn again at each board's place.
 */
#include "graphics/qz_gshapes/qz_panel_painter.h"

#include "graphics/qz_gshapes/qz_brush_palette.h"
#include "graphics/qz_gshapes/qz_feature_gshape.h"
#include "graphics/qz_gshapes/qz_paint_guards.h"
#include "graphics/qz_gshapes/qz_panel_geometry.h"
#include "graphics/qz_gshapes/qz_panel_gshape.h"
#include "graphics/qz_gshapes/qz_scene_geometry.h"
#include "graphics/qz_gshapes/qz_shape_painters.h"
#include "graphics/qz_gshapes/qz_shape_paths.h"
#include "model/qz_command/qz_breaktab_command.h"
#include "model/qz_command/qz_feature_command.h"
#include "model/qz_command/qz_fill_command.h"
#include "model/qz_command/qz_moat_command.h"
#include "model/qz_command/qz_vcuts_command.h"
#include "model/qz_gen/qz_length.h"

namespace Tilvane {
namespace {

const QColor boardColour(2, 157, 116);

/// More coats of one translucent colour than this look no different.
constexpr int maxCoats = 4;

/// Higher layers are drawn later: fills and features, then V-cuts, moats and break tabs, and within each of
/// these two bands the selected commands over the others.
std::tuple<bool, bool, int> layerOf(const Command* command)
{
    // Tuples compare from the left, with false before true. A selected V-cut, {true, true, 0},
    // thus lies over an unselected break tab, {true, false, 2}.
    switch (command->commType()) {
    case CommandType::AddVCuts:
        return {true, command->isSelected(), 0};
    case CommandType::CreateMoat:
        return {true, command->isSelected(), 1};
    case CommandType::AddBreakTab:
        return {true, command->isSelected(), 2};
    default:
        return {false, command->isSelected(), 0};
    }
}

/// Sets the command's colour for filling shapes of that width.
void useColourOf(const Command& command, int width, QPainter& painter)
{
    const QColor colour =
        BrushPalette::visibleColour(BrushPalette::groupOf(command.commType()), command.isSelected());
    painter.setBrush(colour);
    // Without an outline, a shape narrower than a pixel would come and go with the zoom.
    const bool hairline = painter.worldTransform().map(QLineF(0, 0, width, 0)).length() < 1;
    // A width of 100 at a scale of 0.005 maps to half a pixel, so it gets a cosmetic pen, which
    // stays equally thin at any zoom.
    painter.setPen(hairline ? cosmeticPen(colour) : Qt::NoPen);
}

} // namespace

void PanelPainter::paint(QPainter& painter)
{
    PanelLayout layout(mPanel.profile(), mPanel.stepAndRepeat());
    // The comparison must come before mLayout is overwritten. The kept values do not have the
    // layout in their keys, so a changed layout has to discard them all.
    if (layout == mLayout)
        mKeptFromLastFrame.swap(mKept);
    // After a swap this map is already empty; without one, this is where the outdated values go.
    mKept.clear();
    mLayout = std::move(layout);
    mVisible = paintableArea(painter);
    mFillBrush = diagonalGradient(mPanel.boundingRect(), Qt::green, Qt::darkGreen);

    const SavedPainter saved(painter);
    painter.setPen(cosmeticPen(Qt::black));
    painter.setBrush(mFillBrush);
    painter.drawPath(polygonContourPath(mLayout.outline));
    painter.setBrush(boardColour);
    paintOnBoards(painter, {polygonAreaPath(mLayout.board)});

    QList<Command*> commands = mPanel.placedCommands();
    // The sort is stable, so commands of equal layer keep their model order and the later one lies
    // on top.
    std::stable_sort(commands.begin(), commands.end(), [](const Command* first, const Command* second) {
        return layerOf(first) < layerOf(second);
    });
    for (const Command* command : std::as_const(commands)) {
        if (command->isVisible() && !command->isHidden())
            paintCommand(painter, *command);
    }
    // Has to be empty when the next frame starts. If the layout has changed by then, no swap
    // replaces it, and keptFor would hand out values made for the old layout.
    mKeptFromLastFrame.clear();
}

PanelPainter::Kept& PanelPainter::keptFor(const Command& command)
{
    // Moves the map's node across, so images and paths are not copied. If the last frame kept
    // nothing for this command, extract gives an empty node, insert ignores it, and the next line
    // makes an empty entry.
    mKept.insert(mKeptFromLastFrame.extract(command.UID()));
    return mKept[command.UID()];
}

void PanelPainter::paintCommand(QPainter& painter, const Command& command)
{
    const SavedPainter saved(painter);
    // Features and break tabs come before the test of the outline, so they are drawn even when it
    // is empty; moats, V-cuts and fills are not.
    if (const auto* feature = dynamic_cast<const AddFeatureCommand*>(&command))
        paintFeature(painter, *feature);
    else if (const auto* tabs = dynamic_cast<const AddBreakTabCommand*>(&command))
        paintBreakTabs(painter, *tabs);
    else if (mLayout.outline.isEmpty())
        return;
    else if (const auto* moat = dynamic_cast<const CreateMoatCommand*>(&command))
        paintMoat(painter, *moat);
    else if (const auto* vCuts = dynamic_cast<const AddVCutsCommand*>(&command))
        paintVCuts(painter, *vCuts);
    else if (const auto* fill = dynamic_cast<const PatternFillCommand*>(&command))
        paintPatternFill(painter, *fill);
}

void PanelPainter::paintOnBoards(QPainter& painter, const std::vector<QPainterPath>& paths) const
{
    for (const QPainterPath& path : paths) {
        // The control points' rectangle is quicker to get than the exact bounds and encloses them,
        // so at worst a path just out of view is drawn.
        for (const QPointF& place : mLayout.placesMeeting(path.controlPointRect(), mVisible))
            painter.drawPath(path.translated(place));
    }
}

void PanelPainter::paintMoat(QPainter& painter, const CreateMoatCommand& moat)
{
    // The board grows by half the line's width to give the line's middle. A moat 200 wide runs 100
    // outside the board, with its inner edge along the board's edge.
    const int growth = Units::units2Pixels(moat.values().lineWidth * 0.5, moat.units());
    const int width = Units::units2Pixels(moat.values().lineWidth, moat.units());
    const auto& strokes = keptFor(moat).moatStrokes.get({growth, width}, [&] {
        const Polygon centreLine = grownPolygon(mLayout.board, growth);
        std::vector<QPainterPath> paths;
        for (Segment segment : centreLine.segments()) {
            segment.setLineWidth(width);
            QPainterPath path;
            // Each segment becomes a path of its own, so paintOnBoards can leave out those out of
            // view. A segment that yields no outline is skipped.
            if (segmentOutlinePath(segment, path) == 0)
                paths.push_back(path);
        }
        return paths;
    });
    useColourOf(moat, width, painter);
    paintOnBoards(painter, strokes);
}

void PanelPainter::paintVCuts(QPainter& painter, const AddVCutsCommand& vCuts) const
{
    const int width = Units::units2Pixels(vCuts.values().lineWidth, vCuts.units());
    // Uses the extent rather than the outline's box, so that the cuts also run across boards that
    // stick out of the panel.
    const CutPositions cuts = cutPositions(mLayout.extent, mLayout.boardBoxes(), width,
                                           vCuts.values().cutBetween, vCuts.values().cutOption);
    useColourOf(vCuts, width, painter);

    const auto paintCuts = [&](const std::vector<int>& places, const Point& start, const Point& end,
                               const QPointF& across) {
        Segment segment(start, end);
        segment.setLineWidth(width);
        QPainterPath path;
        if (places.empty() || segmentOutlinePath(segment, path) != 0)
            return;
        for (std::size_t i = 0; i < places.size(); ++i) {
            // The places ascend, so equal ones are neighbours. Of six cuts at 50, the first four
            // are drawn; the fifth and sixth each find the same value four places earlier and are
            // skipped.
            const bool covered = i >= maxCoats && places[i - maxCoats] == places[i];
            if (!covered)
                painter.drawPath(path.translated(across * places[i]));
        }
    };
    const QRectF area = toQRectF(cuts.area);
    // The cut is built once at x = 0 and then shifted by each place along {1, 0}. As y points up,
    // bottom() is the upper end.
    paintCuts(cuts.xs, {0, cuts.area.y}, {0, truncated(area.bottom())}, {1, 0});
    paintCuts(cuts.ys, {cuts.area.x, 0}, {truncated(area.right()), 0}, {0, 1});
}

void PanelPainter::paintBreakTabs(QPainter& painter, const AddBreakTabCommand& tabs)
{
    const CreateMoatCommand* moat = mPanel.firstMoatCommand();
    // Tabs sit in the moat and take their size from it, so without a moat of positive width there
    // is nothing to draw.
    if (!moat || moat->values().lineWidth <= 0 || moat->isHidden())
        return;

    const int diameter = Units::units2Pixels(moat->values().lineWidth, moat->units());
    const int radius = diameter / 2;
    // Growing the board by the radius puts the outline on the moat's middle line, so a circle
    // there spans the moat's width.
    const Polygon& outline =
        keptFor(tabs).tabOutline.get(radius, [&] { return grownPolygon(mLayout.board, radius); });
    std::vector<QPainterPath> circles;
    for (const Point& centre : tabs.previewTabPositions(outline))
        circles.emplace_back().addEllipse(double(centre.x()) - radius, double(centre.y()) - radius, diameter,
                                          diameter);
    useColourOf(tabs, diameter, painter);
    paintOnBoards(painter, circles);
}

void PanelPainter::paintFeature(QPainter& painter, const AddFeatureCommand& feature) const
{
    if (feature.previewShape().isEmpty())
        return;

    const QPointF position = mPanel.featurePosition(feature);
    const auto drawAt = [&](const QPointF& origin, const QBrush* brush) {
        FeatureGShape::drawFeature(painter, feature, toPoint(origin), nullptr, brush);
    };

    switch (feature.refElement()) {
    case RefElement::ReferToPanel:
    case RefElement::ReferToSnRLimits:
        drawAt(position, nullptr);
        break;
    case RefElement::ReferToSnR:
        if (mLayout.hasBoards()) {
            const QBrush red(Qt::red);
            // Takes off the first board's move to get the place on an unmoved board. With that
            // board at (100, 50), a position of (130, 70) becomes (30, 20), and a board at (300,
            // 50) then shows the feature at (330, 70).
            const QPointF onBoard = position - QPointF(mLayout.columns.front(), mLayout.rows.front());
            for (const QPointF& place : mLayout.places())
                drawAt(onBoard + place, &red);
        }
        break;
    }
}

void PanelPainter::paintPatternFill(QPainter& painter, const PatternFillCommand& fill)
{
    const auto* parent = dynamic_cast<const GShape*>(mPanel.parentItem());
    const FillPicture picture(fill, mFillBrush, parent ? parent->brush() : Qt::white);
    // Holds what the painter adds to the result. Scrolling or zooming the view changes the
    // transform, so the image is then drawn anew.
    const View view{painter.worldTransform(), painter.window(), painter.device()->devicePixelRatioF(),
                    painter.opacity(), painter.renderHints()};

    const QImage& image = keptFor(fill).fillImage.get({picture, view}, [&] {
        // Sized in device pixels: a window of 400 by 300 at a ratio of 2 needs 800 by 600. The
        // image is null if the window is empty or memory runs out, and a painter could not start
        // on it.
        QImage drawn(view.window.size() * view.pixelRatio, QImage::Format_ARGB32_Premultiplied);
        if (drawn.isNull())
            return drawn;
        drawn.fill(Qt::transparent);
        QPainter imagePainter(&drawn);
        imagePainter.setRenderHints(view.hints);
        imagePainter.setOpacity(view.opacity);
        // Qt applies these from left to right. With the window's corner at (10, 0) and a ratio of
        // 2, a point that the view maps to (15, 5) goes to (5, 5) and then to pixel (10, 10).
        imagePainter.setWorldTransform(view.transform
                                       * QTransform::fromTranslate(-view.window.x(), -view.window.y())
                                       * QTransform::fromScale(view.pixelRatio, view.pixelRatio));
        picture.draw(imagePainter, mLayout);
        imagePainter.end();
        // Set only after the drawing, because a painter on an image with a ratio scales by it
        // itself, and the picture would be enlarged twice.
        drawn.setDevicePixelRatio(view.pixelRatio);
        return drawn;
    });

    // The image already contains the transform and the opacity, which would otherwise be applied a
    // second time.
    painter.setWorldTransform({});
    painter.setOpacity(1);
    painter.drawImage(view.window.topLeft(), image);
}

} // namespace Tilvane
