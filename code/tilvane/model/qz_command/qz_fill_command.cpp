/*
 * Holds the settings of a pattern fill and ties them to the property list. The setters store what
 * they are given without checking it; a fill type or polarity outside its list is turned down
 * later, by update or run. The fill type decides which of the other values count, so isDotted and
 * isHatched are asked wherever both polarities of a pattern behave alike. For an edit,
 * isValidProperyValue judges the new value and postCB then brings the values that depend on it
 * into line.
 */
#include "model/qz_command/qz_fill_command.h"

#include "model/qz_command/qz_fill_options.h"
#include "model/qz_gen/qz_text.h"
#include "model/qz_properties/qz_property_builder.h"

#define QZ_CATALOG "qz_command"

namespace Tilvane {

PatternFillCommand::PatternFillCommand(TilvaneTemplate* parent)
    : Copyable(parent, CommandType::PatternFill)
{}

bool PatternFillCommand::isDotted() const
{
    return mValues.fillType == FillType::PositiveDots || mValues.fillType == FillType::NegativeDots;
}

bool PatternFillCommand::isHatched() const
{
    return mValues.fillType == FillType::PositiveHatch || mValues.fillType == FillType::NegativeHatch;
}

void PatternFillCommand::setFillType(FillType type, FillPolarity polarity, bool snrNesting)
{
    mValues.fillType = type;
    mValues.polarity = polarity;
    mValues.snrNesting = snrNesting;
    update();
}

// Nothing is rebuilt here because update reads none of these five lengths. They reach the host
// with the arguments for the area, where a feature or drill spacing of 0 means that features or
// drills are not considered at all, not that the fill may touch them.
void PatternFillCommand::setSpacings(float feature, float drill, float profile, float snr,
                                     float stepMaxDistance)
{
    mValues.featureSpacing = feature;
    mValues.drillSpacing = drill;
    mValues.profileSpacing = profile;
    mValues.snrSpacing = snr;
    mValues.stepMaxDistance = stepMaxDistance;
}

// Each flag only has an effect while the spacing it belongs to is not 0, since run leaves it out
// otherwise.
void PatternFillCommand::setNestedSpacings(bool features, bool drills)
{
    mValues.nestedFeatures = features;
    mValues.nestedDrills = drills;
}

void PatternFillCommand::setRasterParameters(float minBrushSize, bool useArcs)
{
    mValues.minBrushSize = minBrushSize;
    mValues.useArcs = useArcs;
    update();
}

void PatternFillCommand::setUserSymbol(float stepX, float stepY, DmlSymbol symbol)
{
    mValues.stepX = stepX;
    mValues.stepY = stepY;
    mValues.symbol = std::move(symbol);
    update();
}

void PatternFillCommand::setSymbolDirectives(bool breakPartial, bool cutPrimitives, bool drawOutline,
                                             FillOrigin origin)
{
    mValues.breakPartial = breakPartial;
    mValues.cutPrimitives = cutPrimitives;
    mValues.drawOutline = drawOutline;
    mValues.origin = origin;
    update();
}

void PatternFillCommand::setDotParameters(float diameter, float offset, bool startByHalfDiameter)
{
    mValues.dotDiameter = diameter;
    mValues.dotOffset = offset;
    mValues.startByHalfDiameter = startByHalfDiameter;
    update();
}

void PatternFillCommand::setHatchParameters(float lineWidth, float lineOffset, HatchType type)
{
    mValues.lineWidth = lineWidth;
    mValues.lineOffset = lineOffset;
    mValues.hatchType = type;
    update();
}

void PatternFillCommand::setUnits(UnitsEnum units)
{
    // The base class takes the new units first, because update turns lengths into host units by
    // way of the command's units. For units that belong to no system the symbol keeps its name, as
    // there is nothing to convert it to.
    CommandExt::setUnits(units);
    if (Units::systemOf(units) != gen_units_enum::None)
        mValues.symbol.convertTo(Units::isMetric(units));
    update();
}

// The group and property names are keys, not just labels: isPropertyEnabled matches four of the
// group names, isValidProperyValue and postCB match "Diameter" and "OffsetBetweenShapeBounds", and
// getPropertyOptions finds its lists by the names kept in the option sets. Rename one here and the
// matching test silently stops applying.
void PatternFillCommand::getProperties(QList<BaseProperty*>& list)
{
    CommandExt::getProperties(list);
    PropertyListBuilder add(list, *this);

    PropertyListBuilder general =
        add.group("General pattern fill params", QZ_TEXT(6291, "General pattern fill parameters"));
    general.options(fillTypes.property, QZ_TEXT(6296, "Fill type"), mValues.fillType);
    general.options(fillPolarities.property, QZ_TEXT(6301, "Fill polarity"), mValues.polarity);
    general.flag("SnrNesting", QZ_TEXT(6306, "Step and Repeat nesting"), mValues.snrNesting);

    PropertyListBuilder spacings = add.group("SpacingsParameters", QZ_TEXT(6312, "Margins and Spacings"));
    spacings.length("Feature", QZ_TEXT(6317, "Feature spacing"), mValues.featureSpacing, 0_inch, 100_inch);
    spacings.flag("FeatureSnRNesting", QZ_TEXT(6323, "Nested Feature"), mValues.nestedFeatures)
        .description(
            QZ_TEXT(6324, "If checked, features inside steps are also honored during pattern fill."));
    spacings.length("DrillHole", QZ_TEXT(6329, "Drill hole spacing"), mValues.drillSpacing, 0_inch, 100_inch);
    spacings.flag("DrillSnRNesting", QZ_TEXT(6335, "Nested Drill"), mValues.nestedDrills)
        .description(QZ_TEXT(6336, "If checked, drills inside steps are also honored during pattern fill."));
    spacings.length("StepProfile", QZ_TEXT(6341, "Panel Profile spacing"), mValues.profileSpacing, 0_inch,
                    100_inch);
    spacings.length("StepAndRepeat", QZ_TEXT(6347, "Step and Repeats profile spacing"), mValues.snrSpacing,
                    0_inch, 100_inch);
    spacings.length("StepMaxDistance", QZ_TEXT(6353, "Step max distance"), mValues.stepMaxDistance, 0_inch,
                    100_inch);

    PropertyListBuilder directives =
        add.group("SymbolFillParameters", QZ_TEXT(6360, "Symbol filling directives"));
    directives.flag("BreakPartial", QZ_TEXT(6365, "Break Partial"), mValues.breakPartial);
    directives.flag("CutPrimitives", QZ_TEXT(6370, "Cut primitives"), mValues.cutPrimitives);
    directives.flag("DrawOutline", QZ_TEXT(6375, "Draw outline"), mValues.drawOutline);
    directives.options(fillOrigins.property, QZ_TEXT(6380, "Origin Point"), mValues.origin);

    PropertyListBuilder raster = add.group("RasterFillParameters", QZ_TEXT(6386, "Raster fill parameters"));
    raster.length("MinBrushSize", QZ_TEXT(6392, "Minimum brush size"), mValues.minBrushSize, 0_inch,
                  100_inch);
    raster.flag("UseArcs", QZ_TEXT(6398, "Use arcs"), mValues.useArcs);

    PropertyListBuilder dots =
        add.group("DotPatternParameters", QZ_TEXT(6404, "Dot patterns fill parameters"));
    // The only length in this list whose lower bound is above 0: a dot needs some size, whereas a
    // spacing or step may be 0.
    dots.length("Diameter", QZ_TEXT(6409, "Dot pattern diameter"), mValues.dotDiameter, 1_micron, 50_inch);
    dots.length("OffsetBetweenShapeBounds", QZ_TEXT(6416, "Dot pattern offset"), mValues.dotOffset, 0_inch,
                50_inch);
    dots.flag("StartOffsetByHalfDiameter", QZ_TEXT(6422, "Start by half diameter"),
              mValues.startByHalfDiameter);

    PropertyListBuilder hatch =
        add.group("HatchPatternParameters", QZ_TEXT(6428, "Hatch patterns fill parameters"));
    hatch.length("LineWidth", QZ_TEXT(6433, "Hatch line width"), mValues.lineWidth, 0_inch, 100_inch);
    hatch.length("LineOffset", QZ_TEXT(6439, "Hatch line offset"), mValues.lineOffset, 0_inch, 100_inch);
    hatch.options(hatchTypes.property, QZ_TEXT(6445, "Hatch type"), mValues.hatchType);

    PropertyListBuilder symbol =
        add.group("UserDefinedSymbolParameters", QZ_TEXT(6451, "User defined symbol parameters"));
    symbol.length("StepX", QZ_TEXT(6456, "Symbol horizontal step"), mValues.stepX, 0_inch, 200_inch);
    symbol.length("StepY", QZ_TEXT(6462, "Symbol vertical step"), mValues.stepY, 0_inch, 200_inch);
    // The symbol adds its own properties to the group opened just above, next to the two steps.
    mValues.symbol.addProperties(symbol.currentGroup(), symbol.callbacks());
}

QStringList PatternFillCommand::getPropertyOptions(const QString& name, bool fullList) const
{
    // The four option sets are searched by property name; a name that none of them carries goes on
    // to the base class.
    if (const auto texts = optionTexts(name, fillTypes, fillPolarities, fillOrigins, hatchTypes))
        return *texts;
    return CommandExt::getPropertyOptions(name, fullList);
}

// Enables only the parameter group that fits the current fill type. With PositiveDots, for
// example, "DotPatternParameters" is on while the raster, hatch and user symbol groups are off.
// Any other name is enabled, including "SymbolFillParameters", whatever the type.
bool PatternFillCommand::isPropertyEnabled(const QString& name) const
{
    if (sameName(name, "RasterFillParameters"))
        return mValues.fillType == FillType::RasterFill;
    if (sameName(name, "DotPatternParameters"))
        return isDotted();
    if (sameName(name, "HatchPatternParameters"))
        return isHatched();
    if (sameName(name, "UserDefinedSymbolParameters"))
        return mValues.fillType == FillType::UserDefined;
    return true;
}

bool PatternFillCommand::isValidProperyValue(const QString& name, const QVariant& value) const
{
    if (isDotted() && sameName(name, "Diameter"))
        return floatValue(value) >= 0;
    // The offset may not be smaller than the diameter. Both are compared as whole host units, so a
    // float difference too small to show there does not turn down an offset equal to the diameter.
    if (isDotted() && sameName(name, "OffsetBetweenShapeBounds"))
        return pixels(floatValue(value)) >= pixels(mValues.dotDiameter);
    // Reached for every other name too: the symbol has a say only while it is the thing being
    // filled with, and all other fill types accept the value.
    return mValues.fillType != FillType::UserDefined || mValues.symbol.acceptsProperty(name, value);
}

void PatternFillCommand::postCB(const QString& name, const QVariant& newValue, const QVariant& oldValue)
{
    // Keeps the offset at or above the diameter after either is edited. With an offset of 0.02,
    // raising the diameter from 0.01 to 0.03 lifts the offset to 0.03; lowering the diameter again
    // leaves it at 0.03.
    if (isDotted() && isOneOf(name, "Diameter", "OffsetBetweenShapeBounds"))
        mValues.dotOffset = std::max(mValues.dotOffset, mValues.dotDiameter);
    if (mValues.fillType == FillType::UserDefined)
        mValues.symbol.followProperty(name, newValue, oldValue);
}

bool PatternFillCommand::operator==(const PatternFillCommand& other) const
{
    // The tile's shapes take no part. They are held by shared pointers, which compare by address,
    // so two commands with equal values but separately built tiles would count as different.
    return CommandExt::operator==(other) && mValues == other.mValues
           && mPreviewPolygon == other.mPreviewPolygon;
}

} // namespace Tilvane
