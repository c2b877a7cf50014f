/*
 * Sends the V-cut settings to the host as one command and keeps them consistent while they are
 * edited. run() lets the base class go first, asks for the host's units and converts the three
 * lengths to them. The editing methods share one rule: a spacing is at least half the line width.
 * isValidProperyValue() refuses a spacing that breaks it, and postCB() raises the spacings after a
 * change of line width.
 */
#include "model/qz_command/qz_vcuts_command.h"

#include "model/qz_command/qz_line_mode.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"
#include "model/qz_properties/qz_property_builder.h"

#define QZ_CATALOG "qz_command"

namespace Tilvane {
namespace {

// The words stand in the order of the CutOption values, which pick from them: VerticalCuts, with
// the value 2, gives the third.
constexpr OptionSet<3> cutOptions{"cutOption", {{"GridCuts"}, {"HorizontalCuts"}, {"VerticalCuts"}}};
constexpr Length thinnestLine = 1_micron;

} // namespace

AddVCutsCommand::AddVCutsCommand(TilvaneTemplate* parent)
    : Copyable(parent, CommandType::AddVCuts)
{}

void AddVCutsCommand::setParameters(float lineWidth, float minBoardSpacing, float minPanelSpacing,
                                    bool cutBetween, CutOption cutOption)
{
    // The values are stored as given; the limits that postCB() applies are not checked here.
    mValues = {lineWidth, minBoardSpacing, minPanelSpacing, cutBetween, cutOption};
}

int AddVCutsCommand::run(const TemplateRunParams& params, LineModeCommandRunner& runner)
{
    QZ_TRY(CommandExt::run(params, runner));
    UnitsEnum hostUnits;
    // The units must be known before the arguments are built, because the lengths go to the host
    // as bare numbers.
    QZ_TRY(queryHostUnits(runner, hostUnits));
    return send(runner, "qzt_add_vcuts",
                {
                    {"line_width", converted(mValues.lineWidth, hostUnits)},
                    {"min_board_spacing", converted(mValues.minBoardSpacing, hostUnits)},
                    {"min_panel_spacing", converted(mValues.minPanelSpacing, hostUnits)},
                    {"cut_between", mValues.cutBetween},
                    {"cut_option", cutOptions.word(mValues.cutOption)},
                });
}

void AddVCutsCommand::getProperties(QList<BaseProperty*>& list)
{
    CommandExt::getProperties(list);
    PropertyListBuilder add(list, *this);
    add.length("lineWidth", QZ_TEXT(3263, "line width"), mValues.lineWidth, thinnestLine, 1_inch);
    add.length("minBoardSpacing", QZ_TEXT(3270, "Minimal spacing between boards"), mValues.minBoardSpacing,
               0_mm, unlimitedLength);
    add.length("minPanelSpacing", QZ_TEXT(3275, "Minimal distance from panel edge"), mValues.minPanelSpacing,
               0_mm, unlimitedLength);
    add.flag("cutBetween", QZ_TEXT(3280, "Cut between boards"), mValues.cutBetween);
    add.options("cutOption", QZ_TEXT(3285, "line orientation"), mValues.cutOption);
}

QStringList AddVCutsCommand::getPropertyOptions(const QString& name, bool fullList) const
{
    return sameName(name, cutOptions.property) ? cutOptions.texts()
                                               : CommandExt::getPropertyOptions(name, fullList);
}

bool AddVCutsCommand::isValidProperyValue(const QString& name, const QVariant& value) const
{
    // A new line width is accepted here even when the spacings are too small for it, since
    // postCB() then raises them.
    if (!isOneOf(name, "minBoardSpacing", "minPanelSpacing"))
        return true;
    // Both sides are compared as whole pixels, so a spacing that is short by less than a pixel can
    // pass. A line width of 2 mm asks for a spacing of about 1 mm.
    const int valueInPixels = pixels(floatValue(value));
    const int halfMinLWInPixels = pixels(mValues.lineWidth / 2);
    // A refused spacing is also logged as an internal error, with its sound.
    return QZ_CHECK(valueInPixels >= halfMinLWInPixels);
}

void AddVCutsCommand::postCB(const QString& /*name*/, const QVariant& /*newValue*/,
                             const QVariant& /*oldValue*/)
{
    // The line width is settled first because the spacings depend on it. With a line width of 4
    // and spacings of 1 and 3, the loop below gives 2 and 3.
    if (pixels(mValues.lineWidth) < thinnestLine.pixels())
        mValues.lineWidth = thinnestLine.in(units());
    for (float* spacing : {&mValues.minBoardSpacing, &mValues.minPanelSpacing})
        *spacing = std::max(*spacing, mValues.lineWidth / 2);
}

} // namespace Tilvane
