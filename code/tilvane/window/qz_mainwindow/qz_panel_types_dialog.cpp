/*
 * Builds the dialog from its form, whose widgets outlive the temporary form object because the
 * dialog owns them.
 */
#include "window/qz_mainwindow/qz_panel_types_dialog.h"

#include "ui_qz_panel_types_dialog.h"

PanelTypesDialog::PanelTypesDialog(QWidget* parent)
    : QDialog(parent)
{
    Ui::PanelTypesDialog().setupUi(this);
}

#include "moc_qz_panel_types_dialog.cpp"
