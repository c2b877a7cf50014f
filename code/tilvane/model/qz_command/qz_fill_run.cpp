/*
 * Turns the settings into two host commands: "fill_params" sets the style of the fill and
 * "sr_fill" then applies it to the affected layers. The style is put together completely before
 * either is sent, so a bad type or a symbol that cannot be made stops the run with the host's
 * style untouched. Lengths are converted from the command's units to the host's, which is why
 * those are queried first.
 */
#include "model/qz_command/qz_fill_command.h"
#include "model/qz_command/qz_fill_options.h"
#include "model/qz_gen/qz_length.h"
#include "model/qz_gen/qz_status.h"

namespace Tilvane {

int PatternFillCommand::run(const TemplateRunParams& params, LineModeCommandRunner& runner)
{
    QZ_TRY(CommandExt::run(params, runner));
    // With no affected layer there is nothing to fill, and the run succeeds without sending a
    // command.
    if (affectedLayersCount() < 1)
        return 0;
    UnitsEnum hostUnits;
    QZ_TRY(queryHostUnits(runner, hostUnits));

    // The host keeps a style, so none is sent for a fill that cannot follow it.
    QZ_TRY(fillPolarities.check(mValues.polarity));
    Arguments style;
    QZ_TRY(appendStyle(style, params.mPanelDID, hostUnits));
    QZ_TRY(send(runner, "fill_params", style));
    return send(runner, "sr_fill", areaArguments(hostUnits));
}

int PatternFillCommand::appendStyle(Arguments& arguments, int panelId, UnitsEnum hostUnits) const
{
    QZ_TRY(fillTypes.check(mValues.fillType));
    arguments.emplace_back("type", fillTypes.word(mValues.fillType));
    if (mValues.fillType == FillType::SolidFill) {
        arguments.emplace_back("solid_type", "surface");
    } else if (mValues.fillType == FillType::RasterFill) {
        arguments.emplace_back("solid_type", "fill");
        arguments.emplace_back("min_brush", converted(mValues.minBrushSize, hostUnits));
        arguments.emplace_back("use_arcs", mValues.useArcs);
    } else {
        QZ_TRY(appendTile(arguments, panelId, hostUnits));
        arguments.emplace_back("origin_type", fillOrigins.word(mValues.origin));
        // Hatches always break partial tiles, whatever the setting says; the other patterns follow
        // it.
        arguments.emplace_back("break_partial", mValues.breakPartial || isHatched());
        arguments.emplace_back("cut_prims", mValues.cutPrimitives);
        arguments.emplace_back("outline_draw", mValues.drawOutline);
        if (mValues.drawOutline)
            appendOutline(arguments, hostUnits);
    }
    return 0;
}

// Names the symbol to repeat and its step in x and y. Dot and hatch symbols are created in the
// panel's job first, and the name that comes back is what the host is given; a user symbol only
// has its name rewritten for the host's units.
int PatternFillCommand::appendTile(Arguments& arguments, int panelId, UnitsEnum hostUnits) const
{
    const auto append = [&](const QString& symbol, double dx, double dy, UnitsEnum stepUnits) {
        arguments.emplace_back("symbol", symbol);
        arguments.emplace_back("dx", Units::units2Units(dx, stepUnits, hostUnits));
        arguments.emplace_back("dy", Units::units2Units(dy, stepUnits, hostUnits));
    };
    // The host reads the sizes in a symbol's name in its own units.
    const bool metric = Units::isMetric(hostUnits);
    dml_symbol_name name = {};
    if (isDotted()) {
        // The step is diameter plus offset: 0.01 and 0.02 inch give 0.03, sent as 0.762 to a host
        // working in millimetres.
        const float spacing = mValues.dotDiameter + mValues.dotOffset;
        QZ_TRY(dml__fsym_create_dot_pattern_symbol(panelId, metric, pixels(mValues.dotDiameter),
                                                   pixels(spacing), mValues.startByHalfDiameter, name,
                                                   nullptr));
        append(QString::fromLocal8Bit(name), spacing, spacing, units());
    } else if (isHatched()) {
        QZ_TRY(hatchTypes.check(mValues.hatchType));
        int pitch = 0;
        QZ_TRY(dml__fsym_create_hatch_pattern_symbol(panelId, metric, pixels(mValues.lineWidth),
                                                     pixels(mValues.lineWidth + mValues.lineOffset),
                                                     hostHatchType(), name, nullptr, &pitch));
        // The pitch comes back from the call in host pixels, not in the command's units, so it is
        // converted from Pixel.
        append(QString::fromLocal8Bit(name), pitch, pitch, UnitsEnum::Pixel);
    } else {
        const DmlSymbol& symbol = mValues.symbol;
        QZ_TRY(symbol.checkSystem());
        append(symbol.nameInUnits(symbol.isMetric(), metric), mValues.stepX, mValues.stepY, units());
    }
    return 0;
}

void PatternFillCommand::appendOutline(Arguments& arguments, UnitsEnum hostUnits) const
{
    // A user symbol has no line width of its own to borrow, so half the smaller step is used:
    // steps of 0.2 and 0.1 inch give 0.05, sent as 50 mil to a host in inches. A width of 0 is
    // left out altogether.
    const float width = isHatched()  ? mValues.lineWidth
                        : isDotted() ? mValues.dotDiameter
                                     : std::min(mValues.stepX, mValues.stepY) / 2;
    // In mil or micron, like the sizes of a symbol.
    if (width > 0)
        arguments.emplace_back("outline_width", narrowed(converted(width, hostUnits) * 1000));
    if (mValues.fillType == FillType::NegativeDots || mValues.fillType == FillType::NegativeHatch)
        arguments.emplace_back("outline_invert", true);
}

Arguments PatternFillCommand::areaArguments(UnitsEnum hostUnits) const
{
    Arguments arguments = {
        {"nest_sr", mValues.snrNesting},
        {"polarity", fillPolarities.word(mValues.polarity)},
        {"dest", "affected_layers"},
    };
    // A spacing of 0 switches the whole consideration off, and its margin and nesting flag are
    // then not sent. The margins further down have no such switch and are sent even when they are
    // 0.
    arguments.emplace_back("consider_feat", mValues.featureSpacing != 0);
    if (mValues.featureSpacing != 0) {
        arguments.emplace_back("feat_margin", converted(mValues.featureSpacing, hostUnits));
        arguments.emplace_back("consider_brd_feat", mValues.nestedFeatures);
    }
    arguments.emplace_back("consider_drill", mValues.drillSpacing != 0);
    if (mValues.drillSpacing != 0) {
        arguments.emplace_back("drill_margin", converted(mValues.drillSpacing, hostUnits));
        arguments.emplace_back("consider_brd_drill", mValues.nestedDrills);
    }
    arguments.emplace_back("sr_margin", converted(mValues.snrSpacing, hostUnits));
    arguments.emplace_back("step_margin", converted(mValues.profileSpacing, hostUnits));
    arguments.emplace_back("step_max_dist", converted(mValues.stepMaxDistance, hostUnits));
    // Only sent when the command has attributes; the argument is left out rather than set to
    // false.
    if (!attributes().list().empty())
        arguments.emplace_back("attributes", true);
    return arguments;
}

} // namespace Tilvane
