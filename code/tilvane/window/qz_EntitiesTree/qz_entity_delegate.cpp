/*
 * Supplies the tree's in-place editors: a line edit for a command's name and a check box for its
 * visibility. The view creates an editor here, fills it through setEditorData and on commit passes
 * its value through setModelData to the model, which ends in EntityTWI::setData. The check box
 * also reports to the inspector by a signal, so a visibility change has two ways to the command;
 * EntityTWI::setData ignores a value the command already has.
 */
#include "window/qz_EntitiesTree/qz_entity_delegate.h"

#include "model/qz_command/qz_command.h"
#include "window/qz_EntitiesTree/qz_entity_inspector.h"
#include "window/qz_EntitiesTree/qz_entity_twi.h"
#include "window/qz_EntitiesTree/qz_special_check_box.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace Tilvane {

EntityInspectorItemDelegate::EntityInspectorItemDelegate(EntityInspector& inspector)
    : QStyledItemDelegate(&inspector)
    , mInspector(inspector)
{}

QWidget* EntityInspectorItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                                   const QModelIndex& index) const
{
    const EntityTWI* row = mInspector.entityItemFromIndex(index);
    if (!row || !row->command())
        return nullptr;
    // The text is given here because setEditorData leaves line edits alone, so an update of the
    // row does not overwrite what is being typed.
    if (index.column() == EntityTWI::NameColumn)
        return new QLineEdit(index.data().toString(), parent);
    if (index.column() != EntityTWI::VisibilityColumn)
        return nullptr;

    auto* box = new SpecialCheckBox(parent, row->command());
    // Without a filled background the check mark drawn in the cell would show through the box.
    box->setAutoFillBackground(true);
    connect(box, &SpecialCheckBox::commandVisibilityChanged, &mInspector,
            &EntityInspector::commandVisibilityChanged_Slot);
    return box;
}

void EntityInspectorItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QCheckBox*>(editor)) {
        // Taking over the command's state must not be reported back as a change by the user.
        const QSignalBlocker silence(box);
        box->setChecked(index.data(Qt::CheckStateRole) == Qt::Checked);
    }
}

void EntityInspectorItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                               const QModelIndex& index) const
{
    // A field that was not typed in may hold a name that undo has taken back since.
    if (const auto* field = qobject_cast<QLineEdit*>(editor); field && field->isModified())
        model->setData(index, field->text());
    else if (const auto* box = qobject_cast<QCheckBox*>(editor))
        model->setData(index, box->isChecked());
}

void EntityInspectorItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                       const QModelIndex& index) const
{
    constexpr int checkBoxIndent = 3;

    // The standard place is that of the cell's text, which would leave the drawn check mark beside the box.
    if (qobject_cast<QCheckBox*>(editor))
        editor->setGeometry(option.rect.adjusted(checkBoxIndent, 0, 0, 0));
    else
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

bool EntityInspectorItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                              const QStyleOptionViewItem& /*option*/,
                                              const QModelIndex& index)
{
    if (event->type() != QEvent::MouseButtonRelease || index.column() != EntityTWI::VisibilityColumn
        || index != mInspector.currentIndex())
        return false;
    const auto* release = static_cast<QMouseEvent*>(event);
    // The comparison yields the opposite of the shown state: a checked cell gives false, which
    // hides the command. A row without a command can get here too, and EntityTWI::setData drops
    // its value.
    return release->button() == Qt::LeftButton && !release->modifiers()
           && model->setData(index, index.data(Qt::CheckStateRole) != Qt::Checked);
}

} // namespace Tilvane
