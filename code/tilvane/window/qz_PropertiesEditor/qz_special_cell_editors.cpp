/*
 * Defines three pairs of functions that edit a property cell through a dialog or a special line
 * edit. The first of a pair builds the widget and fills it from the cell; the second gets that
 * widget back, casts it unchecked to the class the first one made, and writes the result to the
 * cell. Both halves must therefore agree on the widget's class. The symbol pair has two possible
 * widgets and chooses by the same test, breakTabOwner(), when it creates and when it commits.
 */
#include "window/qz_PropertiesEditor/qz_special_cell_editors.h"

#include "model/qz_command/qz_breaktab_command.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"
#include "model/qz_properties/qz_symbol_property.h"
#include "window/layer_filter/layer_filter_dialog.h"
#include "window/qz_PropertiesEditor/qz_breaktab_dialog_editor.h"
#include "window/qz_PropertiesEditor/qz_symbol_dialog_editor.h"

#include <quemora/dml_data.h>
#include <quemora/feature_attributes_dialog.h>

#define QZ_CATALOG "qz_PropertiesEditor"

namespace Tilvane {
namespace {

using JxvQt::DmlAttrLWI;
using JxvQt::FeatureAttributesDialog;

QWidget* createFilterDialog(const PropertyCell& cell, QWidget* parent)
{
    auto* dialog = new LayerFilterDialog(parent);
    dialog->setFilter(cell.text());
    // A window is placed in screen coordinates, hence the mapping of the top left corner. The
    // parent must itself have a parent widget.
    dialog->move(parent->parentWidget()->mapToGlobal(QPoint()));
    dialog->setModal(true);
    return dialog;
}

void commitFilterDialog(const PropertyCell& cell, QWidget& editor)
{
    const auto& dialog = static_cast<LayerFilterDialog&>(editor);
    QString filter;
    // The order matters: the filter is empty until getFilter() has filled it, so it is compared
    // last. A dialog that was not accepted, or whose filter cannot be read, leaves the cell as it
    // was.
    if (dialog.acceptState() == LayerFilterDialog::AcceptState::Accepted && dialog.getFilter(filter) == 0
        && filter != dialog.unchangedFilter())
        cell.commitText(filter);
}

// Builds the text that createAttributesDialog() takes apart. An attribute a without a value and b
// with the value 2 become the entries "a" and "b=2", joined by the separator.
QString chosenAttributes(const FeatureAttributesDialog& dialog)
{
    QStringList entries;
    for (const QListWidgetItem* item : dialog.getChosenList()) {
        const QString name = item->data(FeatureAttributesDialog::attributeNameRole).toString();
        const QString& value = static_cast<const DmlAttrLWI*>(item)->valueText();
        entries.append(value.isEmpty() ? name : name + '=' + value);
    }
    return entries.join(DmlAttributes::separator);
}

QWidget* createAttributesDialog(const PropertyCell& cell, QWidget* parent)
{
    int libraryId = -1;
    // Without the library's id there is no dialog, and the caller gets a null editor.
    if (QZ_LOG_FAILURE(dml__data_lib_get_id(&libraryId)) != 0)
        return nullptr;
    auto* dialog = new FeatureAttributesDialog(libraryId, parent);
    dialog->setModal(true);
    dialog->setDisplayUnits(Units::systemOf(cell.displayUnits()));

    QList<QListWidgetItem*> chosen;
    for (const QString& entry : cell.text().split(DmlAttributes::separator, Qt::SkipEmptyParts)) {
        // The name ends at the first equals sign and the value is everything after it, so "b=x=y"
        // gives the name b and the value x=y. An entry without the sign has an empty value.
        const auto* found = dynamic_cast<DmlAttrLWI*>(dialog->findItemByAttrName(entry.section('=', 0, 0)));
        if (!found)
            continue;
        // The chosen list gets a copy with its own value. The found item stays in its list with
        // its row hidden, so the attribute is not offered a second time.
        std::unique_ptr<DmlAttrLWI> item = dialog->createNewItem();
        *item = *found;
        item->setValueText(entry.section('=', 1));
        // Ownership is released because the list holds plain pointers; the unique_ptr would
        // destroy the item at the end of this pass.
        chosen.append(item.release());
        dialog->setTopViewRowsVisiblity(found->listWidget()->row(found), false);
    }
    dialog->setChosenList(chosen);
    dialog->setFocus(Qt::PopupFocusReason);
    return dialog;
}

void commitAttributesDialog(const PropertyCell& cell, QWidget& editor)
{
    const auto& dialog = static_cast<FeatureAttributesDialog&>(editor);
    if (dialog.result() != QDialog::Accepted)
        return;
    // The old text is in the display units, like the dialog's, so an untouched list is no change.
    const QString text = chosenAttributes(dialog);
    cell.commit(text, text, cell.text(), [&] { cell.property().setValueFromString(text); });
}

/// Null when the symbol is no break tab.
const AddBreakTabCommand* breakTabOwner(const PropertyCell& cell)
{
    return dynamic_cast<const AddBreakTabCommand*>(cell.property().getDataPropertyProvider());
}

QWidget* createSymbolEditor(const PropertyCell& cell, QWidget* parent)
{
    if (const AddBreakTabCommand* owner = breakTabOwner(cell)) {
        auto* editor = new BreaktabDialogEditor(parent, cell.view());
        editor->setBreaktabType(owner->breakTabSymbol().type());
        editor->setText(cell.text());
        return editor;
    }
    auto* editor = new SymbolDialogEditor(parent);
    editor->setText(cell.text());
    // A symbol without a break-tab command is taken to be a DmlSymbolProperty, which knows its
    // units.
    editor->setType(Units::systemOf(cell.property<Properties::DmlSymbolProperty>().symbolUnits()));
    return editor;
}

void commitBreakTab(const PropertyCell& cell, const AddBreakTabCommand& owner, const Breaktab& chosen)
{
    // The lookup goes by the symbol's name and fills in the parameters. If it fails, the command
    // keeps its symbol.
    dml_brktab_info info{chosen.getBreaktabSymbol()};
    if (dml__brktab_get_breaktab_info(&info) != 0)
        return;

    // The command takes the whole symbol, so the symbol itself carries the name to be shown.
    BreakTabSymbol symbol(info.params, owner.units());
    // A break tab that still has the default name of its type is shown with the prefix. With the
    // type name "Simple" that gives "Add Break-Tab type: Simple", while a name given by the user
    // is shown alone.
    const bool isPlain =
        chosen.getUserName() == Breaktab::breaktabTypeToName[static_cast<int>(symbol.type())];
    symbol.setTabName((isPlain ? QZ_TEXT(661, "Add Break-Tab type: ") : QString()) + chosen.getUserName());

    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the commit overwrites the command's own.
    const BreakTabSymbol old = owner.breakTabSymbol();
    if (symbol != old) {
        // Both variants hold the address of a local, so they are good only until this function
        // returns. as_const gives both the same pointer type.
        cell.apply(QVariant::fromValue(&std::as_const(symbol)), QVariant::fromValue(&old),
                   [&] { cell.property<TextProperty>().setValue(symbol.tabName()); });
    }
}

void commitSymbolEditor(const PropertyCell& cell, QWidget& editor)
{
    // The answer must be the same as when the editor was created, or the casts below would not fit
    // the widget. A break-tab editor without a choice writes nothing.
    const AddBreakTabCommand* owner = breakTabOwner(cell);
    if (!owner)
        cell.commitText(static_cast<SymbolDialogEditor&>(editor).text());
    else if (const Breaktab* chosen = static_cast<BreaktabDialogEditor&>(editor).chosenBreaktab())
        commitBreakTab(cell, *owner, *chosen);
}

} // namespace

// The creating function comes first in the pair and the committing one second.
const CellEditor CellEditors::layerFilter{createFilterDialog, commitFilterDialog};
const CellEditor CellEditors::attributes{createAttributesDialog, commitAttributesDialog};
const CellEditor CellEditors::symbol{createSymbolEditor, commitSymbolEditor};

} // namespace Tilvane
