/*
 * Derives a pad's symbol from a width and a height: the sizes become pixels, the host names the
 * rectangle, and the name becomes the symbol. update() does this for the sizes the command holds
 * and redraws the preview; postCB() calls it after a size edit, readXml() after loading.
 * isValidProperyValue() tries the same naming on a copy, so a refused size leaves the command
 * untouched. writeXml() swaps in another symbol for the length of the write.
 */
#include "model/qz_command/qz_surface_command.h"

#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"
#include "model/qz_properties/qz_property_builder.h"

#include <quemora/dml_symbols.h>

#include <QScopeGuard>

#define QZ_CATALOG "qz_command"

namespace Tilvane {
namespace {

using Size = AddRectangleSurfaceComm::SurfaceValues;

/// Logs nothing, and leaves the symbol as it is when the host has no name for the rectangle.
int nameRectangle(Size size, UnitsEnum units, DmlSymbol& symbol)
{
    // The host is given both sides in pixels, so the same rectangle can be named from sizes held
    // in any units.
    const auto pixels = [units](float length) -> double { return Units::units2Pixels(length, units); };
    const dml_fsymlib_struc rectangle{dml_fsym_kind::Rectangle, {pixels(size.width), pixels(size.height)}};
    const bool metric = units != UnitsEnum::Inch;
    dml_symbol_name name = {};
    const int status = dml__fsymlib_struc2name(rectangle, metric, name);
    if (status == 0)
        symbol = DmlSymbol(QString::fromLocal8Bit(name), metric);
    return status;
}

} // namespace

AddRectangleSurfaceComm::AddRectangleSurfaceComm(TilvaneTemplate* parent)
    : Copyable(parent, CommandType::AddRectSurface)
{}

int AddRectangleSurfaceComm::update()
{
    DmlSymbol symbol;
    // A failure returns here, before setSymbol(), so the command keeps its former symbol and
    // preview.
    QZ_TRY(nameRectangle(mSurface, units(), symbol));
    setSymbol(symbol);
    return QZ_LOG_FAILURE(symbol.contour(mPreviewShape));
}

int AddRectangleSurfaceComm::readXml(XmlHelper& xml)
{
    QZ_TRY(AddFeatureCommand::readXml(xml));
    // When the sizes give no symbol, the preview is drawn from the one the command already holds.
    // That result is not checked, and loading still succeeds.
    if (update() != 0)
        values().symbol.contour(mPreviewShape);
    return 0;
}

int AddRectangleSurfaceComm::writeXml(XmlHelper& xml)
{
    // The file gets the symbol that its reader will derive from the sizes as they are written.
    const UnitsEnum written = xml.getGlobalUnits() == UnitsEnum::None ? units() : xml.getGlobalUnits();
    // With a command in inches and a file in millimetres, a width of 1 becomes 25.4 and the symbol
    // gets a metric name.
    const Size size = {FloatProperty::inUnits(mSurface.width, units(), written),
                       FloatProperty::inUnits(mSurface.height, units(), written)};
    DmlSymbol symbol = values().symbol;
    // The guard holds a copy of the command's own symbol and puts it back on return, whether or
    // not the write succeeds. It must exist before the symbol is swapped.
    const auto restore = qScopeGuard([this, own = symbol] { setSymbol(own); });
    // Sizes that the host cannot name are no failure here: the command's own symbol is then
    // written.
    if (nameRectangle(size, written, symbol) == 0)
        setSymbol(symbol);
    return AddFeatureCommand::writeXml(xml);
}

void AddRectangleSurfaceComm::getProperties(QList<BaseProperty*>& list)
{
    AddFeatureCommand::getProperties(list);
    PropertyListBuilder add =
        PropertyListBuilder(list, *this).group("SurfaceDimension", QZ_TEXT(6874, "Dimensions"));
    add.length("surfaceWidth", QZ_TEXT(6879, "Width"), mSurface.width, 0_inch, 100_inch);
    add.length("surfaceHeight", QZ_TEXT(6885, "Height"), mSurface.height, 0_inch, 100_inch);
}

bool AddRectangleSurfaceComm::isPropertyEnabled(const QString& name) const
{
    // The symbol follows from the sizes, so it cannot be chosen by hand.
    return !isOneOf(name, symbolGroupKey, "Rotation", "Mirrored");
}

bool AddRectangleSurfaceComm::isValidProperyValue(const QString& name, const QVariant& value) const
{
    if (!isOneOf(name, "surfaceWidth", "surfaceHeight"))
        return AddFeatureCommand::isValidProperyValue(name, value);
    // A file may have made both sizes negative; each must be mendable while the other still is.
    Size size = {std::max(mSurface.width, 0.0f), std::max(mSurface.height, 0.0f)};
    // The reference points into the local copy, so the new value is tested together with the other
    // size while mSurface stays as it is.
    float& edited = sameName(name, "surfaceWidth") ? size.width : size.height;
    edited = floatValue(value);
    DmlSymbol symbol;
    return edited >= 0 && nameRectangle(size, units(), symbol) == 0 && !symbol.name().isEmpty();
}

void AddRectangleSurfaceComm::postCB(const QString& name, const QVariant& newValue, const QVariant& oldValue)
{
    if (isOneOf(name, "surfaceWidth", "surfaceHeight"))
        update();
    else
        AddFeatureCommand::postCB(name, newValue, oldValue);
}

} // namespace Tilvane
