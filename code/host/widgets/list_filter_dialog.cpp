/*
 * Joins a filter field and a list of names in one form: each change of the filter text, typed or
 * set by setFilter, reaches applyFilter through textChanged, which hides the rows that do not
 * match. Rows are hidden rather than removed, so a shorter pattern brings them back. Selection
 * lives in the list widget alone, and selectedItems reads it afresh at each call.
 */
#include <quemora/list_filter_dialog.h>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>

ListFilterDialog::ListFilterDialog(QWidget* parent, const QStringList& items, SelectionMode mode,
                                   const QString& listLabel, const QString& filterLabel)
    : QDialog(parent)
    , mFilter(new QLineEdit(this))
    , mList(new QListWidget(this))
{
    mList->addItems(items);
    mList->setSelectionMode(mode == SelectionMode::Single ? QListWidget::SingleSelection
                                                          : QListWidget::ExtendedSelection);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    auto* layout = new QFormLayout(this);
    layout->addRow(filterLabel, mFilter);
    layout->addRow(new QLabel(listLabel));
    layout->addRow(mList);
    layout->addRow(buttons);

    connect(mFilter, &QLineEdit::textChanged, this, &ListFilterDialog::applyFilter);
    connect(mList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ListFilterDialog::setFilter(const QString& pattern)
{
    // applyFilter runs through textChanged, so setting the text that is already there does
    // nothing.
    mFilter->setText(pattern);
}

QStringList ListFilterDialog::selectedItems() const
{
    QStringList names;
    for (int row = 0; row < mList->count(); ++row) {
        const QListWidgetItem* item = mList->item(row);
        // Hiding a row does not deselect it, so a name chosen before the filter was narrowed must
        // be left out here.
        if (item->isSelected() && !item->isHidden())
            names.append(item->text());
    }
    return names;
}

void ListFilterDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Down)
        return QDialog::keyPressEvent(event);
    mList->setFocus();
    // Stops as soon as a shown row is selected, so an earlier choice is kept. Otherwise the first
    // shown row is taken, and ClearAndSelect drops selections on hidden rows.
    for (int row = 0; row < mList->count() && selectedItems().isEmpty(); ++row) {
        if (!mList->isRowHidden(row))
            mList->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
}

void ListFilterDialog::applyFilter(const QString& pattern)
{
    // The converted expression is anchored at both ends, so the added "*" makes it a match of
    // beginnings: "ab" finds "ABC" but not "cab".
    const QRegularExpression expression(QRegularExpression::wildcardToRegularExpression(pattern + '*'),
                                        QRegularExpression::CaseInsensitiveOption);
    QList<QListWidgetItem*> shown;
    for (int row = 0; row < mList->count(); ++row) {
        QListWidgetItem* item = mList->item(row);
        // A pattern that gives no valid expression hides every row.
        item->setHidden(!expression.isValid() || !expression.match(item->text()).hasMatch());
        if (!item->isHidden())
            shown.append(item);
    }
    // Typing until one name is left chooses it, so that Return is enough.
    if (shown.size() == 1 && !pattern.isEmpty() && pattern != "*")
        mList->setCurrentItem(shown.first());
}
