/*
 * Works the main window as a user would, with clicks and keys sent to its widgets. The constructor
 * opens a new model and waits until the window is active, because typing goes to whichever widget
 * has the focus. Property edits find a row by key, click its value to open the editor, type or
 * pick there and press Return. Clicks on tree rows go through cellCentre, which scrolls the row
 * into view first.
 */
#include "support/designer.h"

#include "support/canvas.h"
#include "window/qz_PropertiesEditor/qz_property_delegate.h"
#include "window/qz_PropertiesEditor/qz_property_twi.h"
#include "window/qz_actionstoolboxtreewidget/qz_actions_tool_box.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Tilvane;

namespace Testing {

// The references are looked up in the window, so it must stay declared before them. child()
// dereferences what it finds, so the object names have to exist.
Designer::Designer()
    : canvas(child<MainGraphicsView>("mainViewGraphicsView"))
    , inspector(child<EntityInspector>("treeWidget_Entities"))
    , properties(child<PropertyEditor>("treeWidget_Properties"))
{
    window.newModel({});
    window.showWindow();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 60'000));
}

void Designer::trigger(const char* action) const
{
    child<QAction>(action).trigger();
}

Command* Designer::add(const QString& description) const
{
    using ToolBox = ActionsToolBoxTreeWidget;
    auto& toolBox = child<ToolBox>("toolBoxTreeWidget");
    for (QTreeWidgetItemIterator row(&toolBox); *row; ++row) {
        const int actionId = (*row)->data(0, ToolBox::ActionIdRole).toInt();
        // Rows are matched by the description that belongs to their two ids, not by the text they
        // show.
        if (ToolBox::actionDescription(actionId, (*row)->data(0, ToolBox::SubIdRole).toInt()) != description)
            continue;
        const QPoint centre = cellCentre(toolBox, *row);
        QTest::mouseClick(toolBox.viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(toolBox.viewport(), Qt::LeftButton, {}, centre);
        // The new command is taken from the last shown row, so this relies on it being listed at
        // the end.
        return rows().isEmpty() ? nullptr : rows().last()->command();
    }
    ADD_FAILURE() << "The tool box lacks " << description.toStdString();
    return nullptr;
}

void Designer::switchUnits() const
{
    QTest::mouseClick(&child<QToolButton>("mSwitchUnitsToolButton"), Qt::LeftButton);
}

int Designer::undoCount() const
{
    return canvas.undoCount();
}

QList<EntityTWI*> Designer::rows() const
{
    QList<EntityTWI*> rows;
    for (QTreeWidgetItemIterator row(&inspector, QTreeWidgetItemIterator::NotHidden); *row; ++row) {
        // Top-level rows are headings and have no parent; the rows below them stand for entities.
        if ((*row)->parent())
            rows.append(EntityTWI::from(*row));
    }
    return rows;
}

QStringList Designer::rowNames() const
{
    QStringList names;
    for (const EntityTWI* row : rows())
        names.append(row->text(0));
    return names;
}

void Designer::click(QTreeWidgetItem* row, int column, Qt::KeyboardModifiers modifiers) const
{
    // The row must already belong to a tree, since treeWidget() is null for a loose one.
    QTreeWidget& tree = *row->treeWidget();
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, modifiers, cellCentre(tree, row, column));
}

QTreeWidgetItem* Designer::propertyRow(const QString& key) const
{
    for (QTreeWidgetItemIterator row(&properties); *row; ++row) {
        const BaseProperty* property = static_cast<PropertyEditorTWI*>(*row)->property();
        // Rows without a property are passed over, and the first one with the key wins.
        if (property && property->name() == key)
            return *row;
    }
    return nullptr;
}

QString Designer::shownValue(const QString& key) const
{
    const QTreeWidgetItem* row = propertyRow(key);
    // A missing row gives a text that names the key, so a failed comparison tells what was
    // lacking.
    return row ? row->text(PropertyEditorTWI::ValueColumn) : "no row for " + key;
}

QWidget* Designer::openEditor(const QString& key) const
{
    QTreeWidgetItem* row = propertyRow(key);
    if (!row)
        return nullptr;
    // A cell that is current already would open only after the double-click interval.
    click(row, PropertyEditorTWI::NameColumn);
    click(row, PropertyEditorTWI::ValueColumn);
    return static_cast<PropertyItemDelegate*>(properties.itemDelegate())->openEditor();
}

void Designer::enter(const QString& key, const QString& text) const
{
    // A failed assertion leaves just this function; the calling test goes on.
    ASSERT_TRUE(openEditor(key)) << key.toStdString();
    typeOver(text);
    press(Qt::Key_Return);
}

void Designer::choose(const QString& key, const QString& option) const
{
    auto* box = qobject_cast<QComboBox*>(openEditor(key));
    ASSERT_TRUE(box) << key.toStdString();
    // findText gives -1 for an unknown option, which setCurrentIndex would take as no selection.
    ASSERT_GE(box->findText(option), 0) << option.toStdString();
    box->setCurrentIndex(box->findText(option));
    press(Qt::Key_Return);
}

QByteArray Designer::modelText() const
{
    return savedText(canvas);
}

QPoint cellCentre(QTreeWidget& tree, QTreeWidgetItem* row, int column)
{
    tree.scrollToItem(row);
    const int left = tree.columnViewportPosition(column);
    // A column can reach past the viewport. One from 100 to 500 in a viewport 300 wide is clicked
    // at 200, not at 300, which lies outside.
    const int right = std::min(left + tree.columnWidth(column), tree.viewport()->width());
    return {(left + right) / 2, tree.visualItemRect(row).center().y()};
}

void typeOver(const QString& text)
{
    // The old text is selected and deleted first, as typing would otherwise add to it.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), text);
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    ASSERT_TRUE(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QApplication::processEvents();
}

} // namespace Testing
