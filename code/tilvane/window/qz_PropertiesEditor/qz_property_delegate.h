#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class MainGraphicsView;

namespace Tilvane {

class PropertyEditor;

/// Gives each value cell of the property editor the CellEditor of its property's type.
class PropertyItemDelegate : public QStyledItemDelegate
{
public:
    /// The editor is the parent.
    explicit PropertyItemDelegate(PropertyEditor& tree);

    void setView(MainGraphicsView* view) { mView = view; }
    /// Null while no cell is edited.
    QWidget* openEditor() const { return mOpenEditor; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    /// An editor is filled when it is made.
    void setEditorData(QWidget* /*editor*/, const QModelIndex& /*index*/) const override {}
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    /// A dialog keeps its own geometry.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    void finishDialog();

    PropertyEditor& mTree;
    MainGraphicsView* mView = nullptr;
    mutable QPointer<QWidget> mOpenEditor;
};

} // namespace Tilvane
