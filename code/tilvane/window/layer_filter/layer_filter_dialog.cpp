/*
 * Wraps the filter buttons in a dialog and, after loading a text, at once reads the buttons back
 * as the baseline against which a later change is told.
 */
#include "window/layer_filter/layer_filter_dialog.h"

#include "ui_layer_filter_dialog.h"

LayerFilterDialog::LayerFilterDialog(QWidget* parent)
    : QDialog(parent)
{
    Ui::LayerFilterDialogClass form;
    form.setupUi(this);
    mFilter = form.layerFilterWidget;
    mFilter->setKeepsNoSide(true);
}

int LayerFilterDialog::setFilter(const QString& text)
{
    const int status = mFilter->setFilterText(text);
    // Emptied first, because a failed read leaves its argument as it was and would keep the
    // previous filter's text as the baseline.
    mUnchangedFilter.clear();
    getFilter(mUnchangedFilter);
    return status;
}

int LayerFilterDialog::getFilter(QString& text) const
{
    return mFilter->filterText(text);
}

void LayerFilterDialog::accept()
{
    mAcceptState = AcceptState::Accepted;
    QDialog::accept();
}

void LayerFilterDialog::reject()
{
    mAcceptState = AcceptState::Cancelled;
    QDialog::reject();
}

#include "moc_layer_filter_dialog.cpp"
