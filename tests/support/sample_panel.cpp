/*
 * Builds outlines and ready-made panel commands for tests. Outline lengths go through pixels(),
 * which turns millimetres into whole host units, while commands get their numbers in millimetres
 * and have their units set to match. The functions hand over commands by value or by unique_ptr,
 * and nothing is placed on a panel here; place() in the header does that.
 */
#include "support/sample_panel.h"

#include "model/qz_command/qz_barcode_command.h"
#include "model/qz_command/qz_text_command.h"

using namespace Tilvane;

namespace Testing::Sample {
namespace {

int pixels(double length)
{
    // 2.5 mm becomes 1,000,000 units. An int holds lengths up to about 5368 mm.
    return qRound(length * mm);
}

template <class Class>
std::unique_ptr<Class> metricCommand()
{
    auto command = std::make_unique<Class>();
    command->setUnits(UnitsEnum::Mm);
    return command;
}

} // namespace

Polygon rectangle(double x, double y, double width, double height)
{
    return Polygon::fromBox({pixels(x), pixels(y), pixels(width), pixels(height)});
}

Polygon roundedRectangle(double width, double height, double radius)
{
    // Rounding each length once, before the sums, makes neighbouring pieces meet in exactly the
    // same point.
    const int w = pixels(width);
    const int h = pixels(height);
    const int r = pixels(radius);
    Polygon outline;
    outline.addLine(r, 0, w - r, 0);
    // The arguments are the start, the centre and the end. For 10 x 6 mm with radius 1 this arc
    // runs from (9, 0) around (9, 1) to (10, 1).
    outline.addArc(w - r, 0, w - r, r, w, r, false);
    outline.lineTo(w, h - r);
    outline.addArc(w, h - r, w - r, h - r, w - r, h, false);
    outline.lineTo(r, h);
    outline.addArc(r, h, r, h - r, 0, h - r, false);
    outline.lineTo(0, r);
    // The last arc ends at (r, 0), where the first line began, which closes the outline.
    outline.addArc(0, r, r, r, r, 0, false);
    return outline;
}

Polygon circle(double centreX, double centreY, double radius)
{
    const int start = pixels(centreX + radius);
    const int y = pixels(centreY);
    Polygon outline;
    // Start and end are the same point, so the single arc stands for a full turn. With centre 5
    // and radius 2 it begins at x = 7 mm.
    outline.addArc(start, y, pixels(centreX), y, start, y, false);
    return outline;
}

SetProfileCommand profile(const Polygon& outline)
{
    SetProfileCommand command;
    command.setUnits(UnitsEnum::Mm);
    command.setOutline(outline);
    return command;
}

SimpleSnRCommand boards(const Polygon& board, int numX, int numY, float offset, float spacing)
{
    SimpleSnRCommand command(offset, offset, numX, numY, spacing, spacing, board);
    command.setUnits(UnitsEnum::Mm);
    return command;
}

std::unique_ptr<CreateMoatCommand> moat(float width)
{
    auto command = metricCommand<CreateMoatCommand>();
    command->setParameters(width, CapEnding::Round, false);
    return command;
}

std::unique_ptr<AddVCutsCommand> vCuts(float width, bool cutBetween, CutOption option)
{
    auto command = metricCommand<AddVCutsCommand>();
    // The second and third lengths follow the first: a width of 1 gives 0.5 for both.
    command->setParameters(width, width / 2, width / 2, cutBetween, option);
    return command;
}

std::unique_ptr<AddBreakTabCommand> breakTabs()
{
    return metricCommand<AddBreakTabCommand>();
}

std::unique_ptr<PatternFillCommand> fill(FillType type, float size)
{
    auto command = metricCommand<PatternFillCommand>();
    command->setSpacings(1, 1, 5, 2.5, 100);
    // Dot and hatch sizes are both set whatever the type, so one function serves the different
    // fills.
    command->setDotParameters(size, size, false);
    command->setHatchParameters(size, size, HatchType::Vertical);
    command->setFillType(type, FillPolarity::PositiveFill, false);
    // isHatched() is asked after setFillType, so that the answer belongs to the chosen type.
    command->setSymbolDirectives(true, command->isHatched(), false, FillOrigin::Datum);
    return command;
}

std::unique_ptr<AddFeatureCommand> pad(const QString& symbol, float x, float y, RefElement element,
                                       RefPoint point)
{
    auto command = metricCommand<AddFeatureCommand>();
    // The flag makes the symbol's size count in micron, so r1000 is 1 mm wide.
    command->setSymbol({symbol, true});
    command->setRefElement(element);
    command->setRefPoint(point);
    command->setOffset(x, y);
    return command;
}

std::unique_ptr<AddFeatureCommand> text(const QString& text, float x, float y)
{
    auto command = metricCommand<AddTextComm>();
    command->setTextParameters(4, 4, 0.5, "standard");
    command->setText(text);
    command->setOffset(x, y);
    return command;
}

std::unique_ptr<AddFeatureCommand> barcode(const QString& text, float x, float y)
{
    auto command = metricCommand<AddBarcodeComm>();
    command->setBarcodeParameters(5, true);
    command->setCaption(true, TextSide{}, "standard");
    command->setText(text);
    command->setOffset(x, y);
    return command;
}

} // namespace Testing::Sample
