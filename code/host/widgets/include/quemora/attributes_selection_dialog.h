#pragma once

#include <QDialog>

#include <memory>

class QListWidget;
class QListWidgetItem;

namespace Ui {
class AttributesSelectionDialog;
}

/// Lets the user move attributes from an upper list to a list of chosen ones and give these values.
class QmAttributesSelectionDialog : public QDialog
{
    Q_OBJECT

public:
    /// An item's data in this role is the name of its attribute.
    static constexpr int attributeNameRole = 1034;

    ~QmAttributesSelectionDialog() override;

    /// The item of the upper list, shown or not; null for an unknown name.
    QListWidgetItem* findItemByAttrName(const QString& name) const;
    void setTopViewRowsVisiblity(int row, bool visible);

    /// Takes the items over.
    void setChosenList(const QList<QListWidgetItem*>& items);
    QList<QListWidgetItem*> getChosenList() const;

protected:
    explicit QmAttributesSelectionDialog(QWidget* parent);

    void addAvailable(std::unique_ptr<QListWidgetItem> item);

    /// The chosen item that an item of the upper list becomes.
    virtual std::unique_ptr<QListWidgetItem> makeChosen(const QListWidgetItem& available) const = 0;
    /// A widget that keeps the item's value as the user changes it.
    virtual std::unique_ptr<QWidget> createValueEditor(QListWidgetItem& item) const = 0;
    /// A sentence on why the item's value cannot be taken; empty when it can.
    virtual QString refusal(const QListWidgetItem& item) const = 0;

private:
    void addCurrent();
    void removeCurrent();
    void showValueEditor(QListWidgetItem* item);
    void updateButtons();

    std::unique_ptr<Ui::AttributesSelectionDialog> mUi;
    std::unique_ptr<QWidget> mValueEditor;
};
