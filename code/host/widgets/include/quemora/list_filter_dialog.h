#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;

/// Lets the user choose from a list of names, which a wildcard filter narrows.
class ListFilterDialog : public QDialog
{
    Q_OBJECT

public:
    enum class SelectionMode { Single = 0, Multiple = 1 };

    ListFilterDialog(QWidget* parent, const QStringList& items, SelectionMode mode, const QString& listLabel,
                     const QString& filterLabel);

    /// Shows the names that begin like the pattern, in which "*" and "?" are wildcards.
    void setFilter(const QString& pattern);
    /// The selected names that the filter shows, in list order.
    QStringList selectedItems() const;

protected:
    /// The Down key leads from the filter into the list.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyFilter(const QString& pattern);

    QLineEdit* mFilter;
    QListWidget* mList;
};
