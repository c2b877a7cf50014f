/*
 * Keeps a library symbol as a name together with the system of units that the name is written in.
 * Translation lets the host parse the name in one system and print it in the other, so name and
 * system must change together. The owning command forwards its property callbacks here:
 * acceptsProperty judges a new value, and followProperty translates the name once the system has
 * changed.
 */
#include "model/qz_command/qz_dml_symbol.h"

#include "model/qz_gen/qz_host_memory.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"
#include "model/qz_properties/qz_property_builder.h"
#include "model/qz_properties/qz_symbol_property.h"
#include "model/qz_shapes/qz_polygon.h"

#include <quemora/dml_symbols.h>

#define QZ_CATALOG "qz_command"

namespace Tilvane {

bool DmlSymbol::existsInLibrary(const QString& name, bool metric)
{
    dml_fsymlib_struc symbol;
    return !name.isEmpty() && dml__fsymlib_name2struc(name.toLocal8Bit().constData(), metric, &symbol) == 0;
}

QString DmlSymbol::nameInUnits(bool fromMetric, bool toMetric) const
{
    if (mName.isEmpty())
        return {};
    // Returned without asking the host, so a name that the library does not know comes back as it
    // is.
    if (fromMetric == toMetric)
        return mName;
    dml_fsymlib_struc symbol;
    dml_symbol_name translated = {};
    if (dml__fsymlib_name2struc(mName.toLocal8Bit().constData(), fromMetric, &symbol) != 0
        || dml__fsymlib_struc2name(symbol, toMetric, translated) != 0 || !translated[0])
        return {};
    return QString::fromLocal8Bit(translated);
}

void DmlSymbol::convertTo(bool metric)
{
    const QString translated = nameInUnits(isMetric(), metric);
    // A failed translation keeps the old name with the old system. An empty name has nothing to
    // translate and just takes the new system.
    if (translated.isEmpty() && !mName.isEmpty())
        return;
    mName = translated;
    mMetric = metric;
}

int DmlSymbol::contour(Polygon& outline) const
{
    // Cleared first, so that no failure below leaves an old outline behind.
    outline.clear();
    if (mName.isEmpty())
        return 0;
    QZ_TRY(checkSystem());
    mat_cont_ptr hostContour;
    QZ_TRY(dml__fsym_name2cont(mName.toLocal8Bit().constData(), isMetric(), inOut(hostContour)));
    outline = Polygon::fromContour(hostContour.get());
    return 0;
}

void DmlSymbol::addProperties(PropertyGroup* group, const PropertyCallbacksData& callbacks)
{
    if (!group)
        return;
    PropertyListBuilder add(*group, callbacks, UnitsEnum::None);
    add.options("symUnits", QZ_TEXT(2463, "Symbol units (in mil or microns)"), mMetric);
    add.property<Properties::DmlSymbolProperty>("symName", QZ_TEXT(2467, "Symbol name"), mName, this);
}

bool DmlSymbol::acceptsProperty(const QString& key, const QVariant& value) const
{
    if (sameName(key, "symName"))
        return existsInLibrary(value.toString(), isMetric());
    if (!sameName(key, "symUnits"))
        return true;
    const bool metric = optionValue(value, systems.texts()) != 0;
    // A change of system is accepted only if the translated name exists. A failed translation
    // gives an empty name, which existsInLibrary refuses.
    return metric == isMetric() || existsInLibrary(nameInUnits(isMetric(), metric), metric);
}

void DmlSymbol::followProperty(const QString& key, const QVariant& newValue, const QVariant& oldValue)
{
    if (!sameName(key, "symUnits"))
        return;
    // The property has stored the new system, but the name is still in the old one.
    mMetric = intValue(oldValue);
    // Translates from the system restored above. If that fails, the old system stays in place and
    // still fits the name.
    convertTo(intValue(newValue) != 0);
}

int DmlSymbol::checkSystem() const
{
    return systems.check(mMetric);
}

} // namespace Tilvane
