/*
 * Works out the outline of a panel and how the boards are repeated on it, either from a preset or
 * from a step that was read. Each axis is computed on its own as a Repeat in host units, and
 * valuesOf converts the two to the caller's units only at the end. The callers get the result as
 * values; nothing here changes a panel on the canvas.
 */
#include "graphics/qz_gview/qz_panel_layouts.h"

#include "graphics/qz_gshapes/qz_scene_geometry.h"
#include "model/qz_command/qz_odb2panel.h"
#include "model/qz_gen/qz_length.h"

#include <QPageSize>

namespace Tilvane {
namespace {

/// The boards along one axis, in host units.
struct Repeat
{
    int count = 1;
    double offset = 0;
    // spread and surround put the bare gap between two boards here, without the board's own width.
    double spacing = 0;
};

SimpleSnRCommand::Values valuesOf(const Repeat& x, const Repeat& y, Polygon board, UnitsEnum units)
{
    return {toUnits(x.offset, units),  toUnits(y.offset, units),  x.count,         y.count,
            toUnits(x.spacing, units), toUnits(y.spacing, units), std::move(board)};
}

int roundedToGrid(double length, int step)
{
    if (step <= 0)
        return truncated(length);
    // Rounds to the nearest step: with a step of 500, 1249 gives 1000 and 1250 gives 1500.
    return truncated(std::trunc(narrowed(length) / narrowed(step) + 0.5) * step);
}

/// A side that a coarse grid would round to nothing stays as it is.
Polygon rectangleOnGrid(double width, double height, QSize grid)
{
    const auto side = [](double length, int step) {
        // For example, 300 on a step of 1000 rounds to 0, so the side stays 300.
        const int rounded = roundedToGrid(length, step);
        return rounded > 0 ? rounded : truncated(length);
    };
    return Polygon::fromBox({0, 0, side(width, grid.width()), side(height, grid.height())});
}

/// One board in the middle, or two with about equal gaps.
Repeat spread(int count, int panel, int board, int step)
{
    const float boards = narrowed(count) * narrowed(board);
    // The offset is rounded and the middle gap takes up the rest. Two boards of 3000 on 10000 with
    // a step of 500 leave 4000, or 1333 a gap, so the offset is 1500 and the spacing 10000 - 3000
    // - 6000 = 1000.
    const int offset = roundedToGrid((narrowed(panel) - boards) / narrowed(count + 1), step);
    return {count, double(offset), count == 1 ? 0 : narrowed(panel) - 2 * narrowed(offset) - boards};
}

/// The gap before, between and after two bare boards, and the side of the panel around them, which may be
/// longer than a host length can be.
std::pair<Repeat, double> surround(int board, int gridStep)
{
    const float step = narrowed(std::max(gridStep, 1));
    const auto wholeSteps = [step](double length) {
        return std::round(narrowed(length) / step + 0.5F) * step;
    };
    // For a board of 1040 and a step of 100, 312 goes up to 400, so each gap is 133.3, and 2080
    // goes up to 2100, which makes a side of 2500.
    const float gap = wholeSteps(0.3 * board) / 3;
    return {{2, gap, gap}, std::trunc(wholeSteps(2.0 * board) + 3 * gap)};
}

} // namespace

Polygon defaultPanelOutline(QSize grid)
{
    const QSizeF page = QPageSize::size(QPageSize::A4, QPageSize::Millimeter);
    const auto pixels = [](qreal mm) { return Units::units2Pixels(std::trunc(mm), UnitsEnum::Mm); };
    return rectangleOnGrid(pixels(page.width()), pixels(page.height()), grid);
}

std::optional<SimpleSnRCommand> presetLayout(Layout layout, QSize panel, const SimpleSnRCommand& present,
                                             QSize grid, UnitsEnum units)
{
    if (layout < Layout::OneByOne || layout > Layout::TwoByTwo)
        return std::nullopt;
    const int numX = layout == Layout::OneByOne ? 1 : 2;
    const int numY = layout == Layout::TwoByTwo ? 2 : 1;
    if (present.isValid() && present.numX() == numX && present.numY() == numY)
        return std::nullopt;

    Polygon board = present.isValid() ? present.boardProfile()
                                      : rectangleOnGrid(panel.width() / 3.0, panel.height() / 3.0, grid);
    // Taken before the call below, which moves the board away while its arguments are evaluated in
    // no fixed order.
    const ShapeRect box = board.boundingRect();
    SimpleSnRCommand boards;
    boards.setUnits(units);
    boards.setValues(valuesOf(spread(numX, panel.width(), box.width, grid.width()),
                              spread(numY, panel.height(), box.height, grid.height()), std::move(board),
                              units));
    return boards;
}

std::optional<StepLayout> layoutOfStep(const ODB2Panel& reader, QSize grid, UnitsEnum units)
{
    const auto moveToOrigin = [](Polygon& polygon) {
        return polygon.isEmpty() ? Point() : polygon.moveToOrigin(false);
    };
    StepLayout layout{reader.panelProfile(), SimpleSnRCommand()};
    Polygon board = reader.nestedStepProfile();
    const Point panelShift = moveToOrigin(layout.outline);
    const Point boardShift = moveToOrigin(board);

    // With shifts of -20 for the board and -100 for the panel, a stepX of 500 becomes 500 + 20 -
    // 100 = 420.
    Repeat x{reader.numX(), double(reader.stepX()) - boardShift.x() + panelShift.x(),
             double(reader.stepDistanceX())};
    Repeat y{reader.numY(), double(reader.stepY()) - boardShift.y() + panelShift.y(),
             double(reader.stepDistanceY())};
    if (layout.outline.isEmpty() && !board.isEmpty()) {
        double width = 0;
        double height = 0;
        std::tie(x, width) = surround(board.boundingRect().width, grid.width());
        std::tie(y, height) = surround(board.boundingRect().height, grid.height());
        // Checked while the sides are still doubles, before truncated makes host lengths of them.
        if (std::max(width, height) > std::numeric_limits<int>::max())
            return std::nullopt;
        layout.outline = Polygon::fromBox({0, 0, truncated(width), truncated(height)});
    }
    layout.boards.setUnits(units);
    layout.boards.setValues(valuesOf(x, y, std::move(board), units));
    return layout;
}

} // namespace Tilvane
