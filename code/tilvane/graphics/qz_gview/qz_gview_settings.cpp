/*
 * Keeps the display units and the grid steps, offers them as properties and saves them as XML. The
 * steps are stored as numbers in the display units, so a change of units has to convert them:
 * setUnits does both, while postCB converts the steps when the units were changed as a property.
 * Values read from XML are held against the same limits that getProperties gives for the steps,
 * and the old settings come back if they fail.
 */
#include "graphics/qz_gshapes/qz_post_callback.h"
#include "graphics/qz_gview/qz_gview.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"
#include "model/qz_properties/qz_property_builder.h"

#include <quemora/gen_log.h>

#define QZ_CATALOG "qz_gview"

using namespace Tilvane;

namespace {

constexpr const char* callbackPrefix = "mainview";
constexpr const char* unitsKey = "displayUnits";
constexpr Length finestGrid = 1_micron;
constexpr Length coarsestGrid = 100_inch;

// A number is taken as the enum's own value, and anything else as the name of the units.
std::optional<UnitsEnum> unitsOf(const QVariant& value)
{
    if (value.type() == QVariant::Int)
        return UnitsEnum{value.toInt()};
    return Units::name2Enum(value.toString());
}

} // namespace

void MainGraphicsView::setGridMode(GridMode mode)
{
    mGridMode = mode;
    mScene->update();
}

QSize MainGraphicsView::gridPixels() const
{
    return {Units::units2Pixels(mGridStepX, mDisplayUnits), Units::units2Pixels(mGridStepY, mDisplayUnits)};
}

void MainGraphicsView::convertGrid(UnitsEnum from, UnitsEnum to)
{
    mGridStepX = FloatProperty::inUnits(mGridStepX, from, to);
    mGridStepY = FloatProperty::inUnits(mGridStepY, from, to);
}

void MainGraphicsView::setUnits(UnitsEnum units)
{
    if (units == mDisplayUnits)
        return;
    // The grid keeps its real size: a step of 25.4 mm becomes 1 inch. The editor is refreshed
    // last, when steps and units agree again.
    convertGrid(mDisplayUnits, units);
    mDisplayUnits = units;
    refreshPropertyEditor();
}

void MainGraphicsView::getProperties(QList<BaseProperty*>& list)
{
    PropertyListBuilder add(list, {this, callbackPrefix, this}, UnitsEnum::None);
    add.options(unitsKey, QZ_TEXT(675, "Display Units"), mDisplayUnits)
        .description(QZ_TEXT(676, "What are the units you like to work with"));

    // The steps are held in the display units, so no property converts them.
    const float minimum = finestGrid.in(mDisplayUnits);
    // In millimetres the limits are 0.001 and 2540.
    const float maximum = coarsestGrid.in(mDisplayUnits);
    PropertyListBuilder grid = add.group(QZ_TEXT(681, "Grid"), QZ_TEXT(681, "Grid Protperties"));
    grid.number("gridXStep", QZ_TEXT(683, "Grid Step in X axis"), mGridStepX, minimum, maximum);
    grid.number("gridYStep", QZ_TEXT(688, "Grid Step in Y axis"), mGridStepY, minimum, maximum);
}

QStringList MainGraphicsView::getPropertyOptions(const QString& name, bool /*fullList*/) const
{
    if (!sameName(name, unitsKey))
        return {};
    return {Units::enum2Name(UnitsEnum::Inch), Units::enum2Name(UnitsEnum::Mm)};
}

bool MainGraphicsView::isValidProperyValue(const QString& name, const QVariant& /*value*/) const
{
    noteUncheckedProperty(name);
    return true;
}

void MainGraphicsView::postCB(const QString& name, const QVariant& newValue, const QVariant& oldValue)
{
    if (!sameName(name, unitsKey)) {
        noteChangedProperty(name);
        return;
    }
    const std::optional<UnitsEnum> from = unitsOf(oldValue);
    const std::optional<UnitsEnum> to = unitsOf(newValue);
    // Only the steps are converted here; mDisplayUnits is not assigned.
    if (from && to)
        convertGrid(*from, *to);
}

void MainGraphicsView::runPostCallback(const QString& name, PropertiesProvider_Interface* /*provider*/)
{
    const std::optional<PostCallback> callback = parsePostCallback(
        name, QZ_TEXT(737, "Property callback must have 3 fields [postCB:prefix:property_name]"),
        QZ_TEXT(742, "Property post callback must begin with \"postCB\""));
    // The prefix alone decides: the scene is redrawn whichever property name follows it.
    if (callback && sameName(callback->prefix, callbackPrefix))
        mScene->update();
    else if (callback)
        noteUnknownCallback(name);
}

bool MainGraphicsView::hasValidSettings() const
{
    if (mDisplayUnits != UnitsEnum::Inch && mDisplayUnits != UnitsEnum::Mm)
        return false;
    // The smaller step is held against the lower limit and the larger against the upper one, so
    // two comparisons cover both axes.
    const auto [finest, coarsest] = std::minmax({gridPixels().width(), gridPixels().height()});
    return finest >= finestGrid.pixels() && coarsest <= coarsestGrid.pixels();
}

int MainGraphicsView::readXml(XmlHelper& xml)
{
    // The properties are read into the fields themselves, so without this copy a read that fails
    // halfway could leave a mix of old and new settings.
    const std::tuple before(mDisplayUnits, mGridStepX, mGridStepY);
    const int status = xml.forEachChild(BaseProperty::getNODE_PROPS(), [&] {
        return BaseProperty::readPropertiesFromXML(xml, PropertyList(*this).get());
    });
    if (status == 0 && hasValidSettings())
        return 0;

    if (status == 0)
        gen__log_write("WARNING", "The saved display units or grid steps are out of range and were ignored");
    std::tie(mDisplayUnits, mGridStepX, mGridStepY) = before;
    // Values out of range are no failure to the caller: the status passed on is still 0, and only
    // the old settings come back.
    return QZ_LOG_FAILURE(status);
}

int MainGraphicsView::writeXml(XmlHelper& xml)
{
    return QZ_LOG_FAILURE(BaseProperty::writePropertiesToXML(xml, PropertyList(*this).get()));
}
