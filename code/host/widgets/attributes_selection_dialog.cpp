/*
 * Runs the two lists of the dialog and the editor for the current chosen item. Adding hides a row
 * of the upper list and puts a new item from makeChosen in the lower one; removing does the
 * reverse. A new current item brings a new editor from createValueEditor, and each change of an
 * item has all chosen values checked again through refusal, which decides the message and the OK
 * button.
 */
#include "ui_attributes_selection_dialog.h"

#include <quemora/attributes_selection_dialog.h>

QmAttributesSelectionDialog::QmAttributesSelectionDialog(QWidget* parent)
    : QDialog(parent)
    , mUi(std::make_unique<Ui::AttributesSelectionDialog>())
{
    using Self = QmAttributesSelectionDialog;

    mUi->setupUi(this);
    setFocusProxy(mUi->available);
    connect(mUi->addButton, &QPushButton::clicked, this, &Self::addCurrent);
    connect(mUi->available, &QListWidget::itemDoubleClicked, this, &Self::addCurrent);
    connect(mUi->removeButton, &QPushButton::clicked, this, &Self::removeCurrent);
    connect(mUi->chosen, &QListWidget::currentItemChanged, this, &Self::showValueEditor);
    // An editor that changes its item's text triggers this signal, so the values are checked as
    // the user types.
    connect(mUi->chosen, &QListWidget::itemChanged, this, &Self::updateButtons);
    connect(mUi->available, &QListWidget::currentItemChanged, this, &Self::updateButtons);
}

QmAttributesSelectionDialog::~QmAttributesSelectionDialog()
{
    // The lists go on signalling while they are destroyed.
    mUi->chosen->disconnect(this);
    mUi->available->disconnect(this);
}

QListWidgetItem* QmAttributesSelectionDialog::findItemByAttrName(const QString& name) const
{
    for (int row = 0; row < mUi->available->count(); ++row) {
        if (mUi->available->item(row)->data(attributeNameRole) == name)
            return mUi->available->item(row);
    }
    return nullptr;
}

void QmAttributesSelectionDialog::setTopViewRowsVisiblity(int row, bool visible)
{
    mUi->available->setRowHidden(row, !visible);
}

void QmAttributesSelectionDialog::setChosenList(const QList<QListWidgetItem*>& items)
{
    // Clearing deletes the old items, so pointers from an earlier getChosenList are no longer
    // valid. The rows of the upper list are not hidden to match; callers do that with
    // setTopViewRowsVisiblity.
    mUi->chosen->clear();
    for (QListWidgetItem* item : items)
        mUi->chosen->addItem(item);
    mUi->chosen->setCurrentRow(0);
    showValueEditor(mUi->chosen->currentItem());
}

QList<QListWidgetItem*> QmAttributesSelectionDialog::getChosenList() const
{
    QList<QListWidgetItem*> items;
    for (int row = 0; row < mUi->chosen->count(); ++row)
        items.append(mUi->chosen->item(row));
    return items;
}

void QmAttributesSelectionDialog::addAvailable(std::unique_ptr<QListWidgetItem> item)
{
    mUi->available->addItem(item.release());
}

void QmAttributesSelectionDialog::addCurrent()
{
    QListWidgetItem* available = mUi->available->currentItem();
    // A row stays current after it is hidden, so without this check an attribute could be added
    // twice.
    if (!available || available->isHidden())
        return;
    available->setHidden(true);
    mUi->chosen->addItem(makeChosen(*available).release());
    // Making the new row current runs showValueEditor through the signal, so mValueEditor belongs
    // to the new item when the focus is set below.
    mUi->chosen->setCurrentRow(mUi->chosen->count() - 1);
    (mValueEditor->isEnabled() ? mValueEditor.get() : mUi->available)->setFocus();
}

void QmAttributesSelectionDialog::removeCurrent()
{
    // takeItem hands over ownership and gives null when no row is current. The item is deleted on
    // return.
    const std::unique_ptr<QListWidgetItem> removed(mUi->chosen->takeItem(mUi->chosen->currentRow()));
    if (!removed)
        return;
    if (QListWidgetItem* available = findItemByAttrName(removed->data(attributeNameRole).toString()))
        available->setHidden(false);
    // Runs once the item is gone from the list, so the message and buttons no longer take it into
    // account.
    showValueEditor(mUi->chosen->currentItem());
}

void QmAttributesSelectionDialog::showValueEditor(QListWidgetItem* item)
{
    // The assignment deletes the previous editor, which also leaves the layout. With no item there
    // is no editor.
    mValueEditor = item ? createValueEditor(*item) : nullptr;
    if (mValueEditor) {
        mUi->valueRow->addWidget(mValueEditor.get(), 1);
        setTabOrder(mUi->chosen, mValueEditor.get());
    }
    mUi->valueLabel->setBuddy(mValueEditor.get());
    mUi->valueLabel->setEnabled(mValueEditor && mValueEditor->isEnabled());
    updateButtons();
}

void QmAttributesSelectionDialog::updateButtons()
{
    QString reason;
    // Stops at the first refused value in any row, not just the current one. An empty list is
    // accepted.
    for (int row = 0; row < mUi->chosen->count() && reason.isEmpty(); ++row)
        reason = refusal(*mUi->chosen->item(row));
    mUi->message->setText(reason);
    mUi->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(reason.isEmpty());

    const QListWidgetItem* available = mUi->available->currentItem();
    mUi->addButton->setEnabled(available && !available->isHidden());
    mUi->removeButton->setEnabled(mUi->chosen->currentItem());
}
