/*
 * Chooses a cell's editor by the type code of its property and follows it from creation to
 * destruction. createEditor() remembers the open editor, setModelData() hands it to the commit
 * function of the same CellEditor, and destroyEditor() forgets it. The values bypass the item
 * model, which serves only to find the property of an index. A dialog ends its edit through
 * finishDialog() instead of by the view's rules for keys and focus.
 */
#include "window/qz_PropertiesEditor/qz_property_delegate.h"

#include "window/qz_PropertiesEditor/qz_plain_cell_editors.h"
#include "window/qz_PropertiesEditor/qz_property_editor.h"
#include "window/qz_PropertiesEditor/qz_property_twi.h"
#include "window/qz_PropertiesEditor/qz_special_cell_editors.h"

#include <QDialog>

namespace Tilvane {
namespace {

// A type without an entry here cannot be edited. The entry also decides the class to which the
// property is cast: Int leads to commitInteger(), which takes an IntProperty.
constexpr std::pair<Types_Enum, const CellEditor*> cellEditors[] = {
    {Types_Enum::Int, &CellEditors::integer},
    {Types_Enum::Float, &CellEditors::number},
    {Types_Enum::Bool, &CellEditors::flag},
    {Types_Enum::Text, &CellEditors::text},
    {Types_Enum::TextWithOptions, &CellEditors::textWithOptions},
    {Types_Enum::Options, &CellEditors::options},
    {Types_Enum::Layer, &CellEditors::layerFilter},
    {Types_Enum::Attributes, &CellEditors::attributes},
    {Types_Enum::Symbol, &CellEditors::symbol},
};

/// Null for a group's row.
Property* propertyAt(const QModelIndex& index)
{
    return dynamic_cast<Property*>(index.data(PropertyEditorTWI::propertyRole).value<BaseProperty*>());
}

/// Null unless the user may edit the property.
const CellEditor* cellEditorOf(const Property* property)
{
    if (!property || !property->isEditable())
        return nullptr;
    for (const auto& [type, cellEditor] : cellEditors) {
        if (type == property->getPropertyType())
            return cellEditor;
    }
    return nullptr;
}

} // namespace

PropertyItemDelegate::PropertyItemDelegate(PropertyEditor& tree)
    : QStyledItemDelegate(&tree)
    , mTree(tree)
{}

QWidget* PropertyItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                            const QModelIndex& index) const
{
    Property* property = propertyAt(index);
    const CellEditor* cellEditor = cellEditorOf(property);
    if (!cellEditor || index.column() != PropertyEditorTWI::ValueColumn)
        return nullptr;
    mOpenEditor = cellEditor->create({*property, mView}, parent);
    // The signal comes after a cancel as well as after an accept, so both lead to a commit, and
    // telling them apart is left to the cell's commit function.
    if (const auto* dialog = qobject_cast<QDialog*>(mOpenEditor))
        connect(dialog, &QDialog::finished, this, &PropertyItemDelegate::finishDialog);
    return mOpenEditor;
}

bool PropertyItemDelegate::eventFilter(QObject* editor, QEvent* event)
{
    // A dialog has its own use for Return, Tab and the focus, and tells when it has finished.
    return !qobject_cast<QDialog*>(editor) && QStyledItemDelegate::eventFilter(editor, event);
}

void PropertyItemDelegate::finishDialog()
{
    // The pointer is null if the editor has gone already, and then there is nothing to commit.
    if (QWidget* dialog = mOpenEditor) {
        emit commitData(dialog);
        emit closeEditor(dialog);
    }
}

void PropertyItemDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // The base class only schedules the deletion, so without this openEditor() would go on naming
    // a closed editor. The comparison keeps a late call for an old editor from forgetting a newer
    // one.
    if (editor == mOpenEditor)
        mOpenEditor.clear();
    QStyledItemDelegate::destroyEditor(editor, index);
}

void PropertyItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* /*model*/,
                                        const QModelIndex& index) const
{
    Property* property = propertyAt(index);
    if (const CellEditor* cellEditor = cellEditorOf(property); cellEditor && editor) {
        // The commit may destroy the property, so it must not be used below.
        cellEditor->commit({*property, mView}, *editor);
        // The callbacks may have changed any other property.
        mTree.updateEnabledRows();
        mTree.refreshValues();
    }
}

void PropertyItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                const QModelIndex& index) const
{
    if (!editor->isWindow())
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

} // namespace Tilvane
