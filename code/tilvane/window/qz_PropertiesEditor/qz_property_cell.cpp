/*
 * Reads a property in the canvas's display units and carries out the commits of the cell editors.
 * The header's commit() checks and compares the values first, and only then calls apply().
 */
#include "window/qz_PropertiesEditor/qz_property_cell.h"

#include "graphics/qz_gview/qz_gview.h"

#include <quemora/properties.h>

namespace Tilvane {

UnitsEnum PropertyCell::displayUnits() const
{
    return mView ? mView->units() : UnitsEnum::None;
}

QString PropertyCell::text() const
{
    return mProperty.valueAsString(displayUnits());
}

void PropertyCell::commitText(const QString& newText) const
{
    commit(newText, newText, text(), [&] { property<TextProperty>().setValue(newText); });
}

void PropertyCell::apply(const QVariant& newValue, const QVariant& oldValue,
                         const std::function<void()>& set) const
{
    // The undo data must be taken while the property still holds its old value.
    if (mView)
        mView->pushUndo(mProperty.createUndoData(UndoOperation::ChangeProperty));
    set();
    // This comes last because the callback may destroy the property.
    mProperty.postCB(newValue, oldValue);
}

bool PropertyCell::isValid(const QVariant& value) const
{
    return mProperty.isValidCB(value);
}

} // namespace Tilvane
