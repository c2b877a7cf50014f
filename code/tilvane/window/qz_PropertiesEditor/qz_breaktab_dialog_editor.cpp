/*
 * Opens the host's break-tab editor from the cell's button and keeps it afterwards, so that
 * chosenBreaktab() can still read the result when the view commits. Accepting a break tab with a
 * name ends the cell's edit through commitByReturn(). A cancel deletes the host editor, and the
 * next click makes a new one.
 */
#include "window/qz_PropertiesEditor/qz_breaktab_dialog_editor.h"

#include "graphics/qz_gview/qz_gview.h"

#include <quemora/breaktab_editor.h>
#include <quemora/dml_data.h>
#include <quemora/unit_sensitive_line_edit.h>

namespace Tilvane {

BreaktabDialogEditor::BreaktabDialogEditor(QWidget* parent, const MainGraphicsView* view)
    : LineEditWithToolButtonEditor(parent)
    , mView(view)
{
    setEditable(false);
}

BreaktabDialogEditor::~BreaktabDialogEditor()
{
    // The parent may have destroyed the host editor already; the pointer is then null and nothing
    // happens.
    delete mHostEditor;
}

const Breaktab* BreaktabDialogEditor::chosenBreaktab() const
{
    return mHostEditor && mHostEditor->result() == QDialog::Accepted ? &mHostEditor->getBreaktab() : nullptr;
}

void BreaktabDialogEditor::createHostEditor(gen_units_enum units)
{
    mHostEditor = new PnlBreaktabEditor(parentWidget());
    for (UnitSensitiveLineEdit* field : mHostEditor->findChildren<UnitSensitiveLineEdit*>())
        field->init(units, dml__data_pixels_to_val_str, dml__data_val_to_pixels);
    mHostEditor->initGD(units);
    mHostEditor->loadBreaktabLibrary();
}

void BreaktabDialogEditor::on_toolButton_clicked(bool /*checked*/)
{
    const gen_units_enum units = Units::systemOf(mView ? mView->units() : UnitsEnum::None);
    if (!mHostEditor)
        createHostEditor(units);
    mHostEditor->setUnits(units);
    mHostEditor->setBreaktabType(mType);

    // exec() runs an event loop in which this editor may be destroyed, after which no member may
    // be touched.
    const QPointer<QWidget> alive(this);
    const int result = mHostEditor->exec();
    if (!alive)
        return;
    if (result == QDialog::Rejected)
        delete mHostEditor;
    else if (!mHostEditor->getBreaktab().getSymbolName().isEmpty())
        commitByReturn();
}

} // namespace Tilvane
