/*
 * Shows host properties as a tree of rows and keeps the rows, the properties and the open cell
 * editor in step. setProperties() detaches the old rows, closes the editor and rebuilds the tree.
 * While commitData() has mCommitting set, the editor is left open and the rebuild waits until
 * control is back in the event loop. The mouse handlers compare the open editor before and after
 * the base class has handled a click, to find one that the click itself opened.
 */
#include "window/qz_PropertiesEditor/qz_property_editor.h"

#include "graphics/qz_gview/qz_gview.h"
#include "window/qz_PropertiesEditor/qz_opening_click_guard.h"
#include "window/qz_PropertiesEditor/qz_property_delegate.h"
#include "window/qz_PropertiesEditor/qz_property_twi.h"

#include <QScopedValueRollback>

namespace Tilvane {
namespace {

constexpr int nameColumnWidth = 150;
/// Narrow, to leave the names of nested properties as much of their column as can be.
constexpr int groupIndentation = 12;

} // namespace

PropertyEditor::PropertyEditor(QWidget* parent)
    : QTreeWidget(parent)
    , mDelegate(new PropertyItemDelegate(*this))
{
    setColumnCount(2);
    setIndentation(groupIndentation);
    setItemDelegate(mDelegate);
}

PropertyEditor::~PropertyEditor()
{
    // Runs here because the delegate and the members that it uses still exist; in the base class's
    // destructor it would be too late.
    setProperties({});
}

void PropertyEditor::setView(MainGraphicsView* view)
{
    mView = view;
    mDelegate->setView(view);
    if (view)
        view->setPropertyEditor(this);
    setColumnWidth(PropertyEditorTWI::NameColumn, nameColumnWidth);
}

void PropertyEditor::setProperties(const QList<BaseProperty*>& properties)
{
    // During a commit the old rows outlive this call, so they must let go of their properties now
    // and not at the rebuild.
    for (PropertyEditorTWI* row : rows())
        row->forgetProperty();
    abandonCellEditor();
    mProperties = PropertyList(properties);

    // After a commit the view goes on using the indexes of its rows.
    if (mCommitting)
        QMetaObject::invokeMethod(this, &PropertyEditor::rebuildRows, Qt::QueuedConnection);
    else
        rebuildRows();
}

void PropertyEditor::updateEnabledRows()
{
    for (PropertyEditorTWI* row : rows()) {
        // A row without a property is passed over: after a setProperties() within a commit, the
        // delegate's setModelData() gets here before the rows are rebuilt.
        if (BaseProperty* property = row->property()) {
            property->updateInternalFlags();
            row->setHidden(!property->isEnabled());
        }
    }
}

void PropertyEditor::refreshValues()
{
    // An open editor still holds the value from before the change, and committing it later would
    // overwrite the new one.
    abandonCellEditor();
    viewport()->update();
}

void PropertyEditor::entityInspectorItemChanged_Slot(QTreeWidgetItem* /*item*/, int /*column*/)
{
    refreshValues();
}

void PropertyEditor::commitData(QWidget* editor)
{
    // The base class calls the delegate's setModelData(), so the property's callbacks run with the
    // flag set. The rollback restores the former value, so a nested commit does not clear the flag
    // for the outer one.
    const QScopedValueRollback committing(mCommitting, true);
    QTreeWidget::commitData(editor);
}

void PropertyEditor::mousePressEvent(QMouseEvent* event)
{
    // A press on a row that is not current opens its editor at once.
    const QWidget* before = mDelegate->openEditor();
    QTreeWidget::mousePressEvent(event);
    protectEditorOpenedBy(*event, before);
}

void PropertyEditor::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QWidget* before = mDelegate->openEditor();
    QTreeWidget::mouseDoubleClickEvent(event);
    protectEditorOpenedBy(*event, before);
}

void PropertyEditor::protectEditorOpenedBy(const QMouseEvent& click, const QWidget* editorBefore)
{
    // An editor that was open before the click gets no guard, which would swallow clicks that are
    // meant for it.
    if (QWidget* editor = mDelegate->openEditor(); editor && editor != editorBefore)
        OpeningClickGuard::protect(*editor, click);
}

void PropertyEditor::abandonCellEditor()
{
    // The view itself closes the editor that it is committing.
    if (QWidget* editor = mDelegate->openEditor(); editor && !mCommitting)
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// A queued call reads mProperties when it runs, so after two calls of setProperties() within one
// commit the later list is shown.
void PropertyEditor::rebuildRows()
{
    clear();
    addRows(invisibleRootItem(), mProperties.get());
    updateEnabledRows();
    expandAll();
}

void PropertyEditor::addRows(QTreeWidgetItem* parent, const QList<BaseProperty*>& properties)
{
    for (BaseProperty* property : properties) {
        // A group's row is made first because it is the parent of its members' rows. An entry that
        // is neither a group nor a Property gets no row.
        if (const auto* group = dynamic_cast<PropertyGroup*>(property))
            addRows(new PropertyEditorTWI(parent, property, mView), group->getProperties());
        else if (dynamic_cast<Property*>(property))
            new PropertyEditorTWI(parent, property, mView);
    }
}

QList<PropertyEditorTWI*> PropertyEditor::rows()
{
    QList<PropertyEditorTWI*> rows;
    // The iterator also visits nested and hidden rows. The cast relies on addRows() being the one
    // place that fills the tree.
    for (QTreeWidgetItemIterator item(this); *item; ++item)
        rows.append(static_cast<PropertyEditorTWI*>(*item));
    return rows;
}

} // namespace Tilvane

#include "moc_qz_property_editor.cpp"
