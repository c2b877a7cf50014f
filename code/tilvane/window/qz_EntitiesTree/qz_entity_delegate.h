#pragma once

#include <QStyledItemDelegate>

namespace Tilvane {

class EntityInspector;

/// Edits the name and the visibility in a command's row.
class EntityInspectorItemDelegate : public QStyledItemDelegate
{
public:
    /// The inspector is the parent.
    explicit EntityInspectorItemDelegate(EntityInspector& inspector);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    /// Keeps an open check box in step with its command, which undo and the layer filter also change.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    /// The click that opens a check box also toggles it: the box itself never sees that click.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    EntityInspector& mInspector;
};

} // namespace Tilvane
