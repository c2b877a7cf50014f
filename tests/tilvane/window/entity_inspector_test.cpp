/*
 * Drives the designer through clicks, keys, drops and menus, and checks that the tree of commands,
 * the scene, the property list and the model stay in step. Each test starts from the same three
 * commands with an empty undo history, so undoCount() tells how many steps the actions of that
 * test have left. Several tests end by undoing everything and looking for the state they began
 * with.
 */
#include "graphics/qz_gshapes/qz_feature_gshape.h"
#include "graphics/qz_gshapes/qz_panel_gshape.h"
#include "model/qz_command/qz_command_ext.h"
#include "support/designer.h"
#include "support/modal.h"
#include "support/printers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

using namespace Tilvane;
using namespace Testing;

namespace {

const QString moatName = "Add Moat";
const QString padName = "Add Round Global Fiducial";
const QString textName = "Add Text Feature";

/// A model of a moat, a pad and a text, with nothing to undo.
class Inspecting : public testing::Test, protected Designer
{
protected:
    // The initialisers of moat, pad and text run before this body, so the steps of their creation
    // are cleared here.
    Inspecting() { canvas.clearUndo(); }

    FeatureGShape& itemOf(const Command* command) const
    {
        return *canvas.getPanelItem()->featureItem(command);
    }

    void rename(EntityTWI* row, const QString& name) const
    {
        // A click on a row that is selected already starts an edit of its own, after a delay.
        click(inspector.topLevelItem(0));
        click(row);
        press(Qt::Key_F2);
        typeOver(name);
        press(Qt::Key_Return);
    }

    /// Ends a drag of the selected rows at that point of the inspector.
    void dropAt(const QPoint& pos) const
    {
        // Names the protected dropEvent() through a derived struct. The pointer still belongs to
        // the base class and so can be called on the real inspector without a cast.
        struct Access : EntityInspector
        {
            using EntityInspector::dropEvent;
        };
        // The data is empty, so the drop has only its position and the selected rows to go by.
        const QMimeData rows;
        QDropEvent drop(pos, Qt::MoveAction, &rows, Qt::LeftButton, {});
        (inspector.*&Access::dropEvent)(&drop);
    }

    // The order of declaration is the order of creation and thus of the rows: 0 is the moat, 1 the
    // pad, 2 the text.
    Command* const moat = add(moatName);
    Command* const pad = add(padName);
    Command* const text = add(textName);
};

} // namespace

TEST_F(Inspecting, TheSelectionIsTheSameInTreeAndSceneAndOneRowShowsItsProperties)
{
    click(rows()[1]);
    EXPECT_EQ(canvas.scene()->selectedItems(), QList<QGraphicsItem*>{&itemOf(pad)});
    EXPECT_EQ(shownValue("title"), padName);

    click(rows()[2], 0, Qt::ControlModifier);
    EXPECT_EQ(canvas.scene()->selectedItems().size(), 2);
    EXPECT_EQ(properties.topLevelItemCount(), 0);

    trigger("actionClearSelected");
    EXPECT_TRUE(inspector.selectedItems().isEmpty());

    // The canvas gets the focus first, so that the check below can tell whether a selection made
    // in the scene lets the tree take it.
    canvas.setFocus();
    itemOf(text).setSelected(true);
    EXPECT_EQ(shownValue("title"), textName);
    itemOf(pad).setSelected(true);
    EXPECT_EQ(inspector.selectedItems().size(), 2);
    EXPECT_TRUE(pad->isSelected() && text->isSelected() && !moat->isSelected());
    EXPECT_TRUE(canvas.hasFocus());

    // The first top-level row stands for none of the three commands: the scene loses its selection
    // and a setting of the grid is shown.
    click(inspector.topLevelItem(0));
    EXPECT_TRUE(canvas.scene()->selectedItems().isEmpty());
    EXPECT_EQ(shownValue("gridXStep"), "0.1");
}

TEST_F(Inspecting, ARenameIsAStepOfUndoOfItsOwn)
{
    click(rows()[1]);
    enter("X", "1");
    rename(rows()[1], "Mark A");
    // Renaming to the same name adds no step, so the two steps are the edit of X and the first
    // rename.
    rename(rows()[1], "Mark A");
    EXPECT_EQ(shownValue("title"), "Mark A");
    EXPECT_EQ(undoCount(), 2);

    // The undo runs while the name field is open. Moving the focus then closes the field, which
    // must not commit the text it still holds.
    press(Qt::Key_F2);
    undo();
    canvas.setFocus();
    EXPECT_EQ(pad->name(), padName) << "the open field does not bring the name back";
    EXPECT_EQ(undoCount(), 1);
}

TEST_F(Inspecting, TheCheckBoxMakesExactlyOneUndoRecord)
{
    // A click in this column already hides the pad, as one step, and leaves a check box open in
    // the cell.
    click(rows()[1], EntityTWI::VisibilityColumn);
    auto* box = inspector.findChild<QCheckBox*>();
    ASSERT_TRUE(box);
    EXPECT_FALSE(pad->isVisible() || box->isChecked());
    EXPECT_EQ(rows()[1]->checkState(EntityTWI::VisibilityColumn), Qt::Unchecked);
    EXPECT_EQ(undoCount(), 1);

    box->click();
    EXPECT_TRUE(pad->isVisible());
    EXPECT_EQ(undoCount(), 2);

    undo();
    undo();
    canvas.setFocus();
    EXPECT_TRUE(pad->isVisible()) << "closing the box does not hide it again";
    EXPECT_EQ(undoCount(), 0);
}

TEST_F(Inspecting, TheDeleteKeyAndTheMenusActOnTheSelectedRows)
{
    click(rows()[0]);
    press(Qt::Key_Delete);
    EXPECT_EQ(rowNames(), (QStringList{padName, textName}));
    undo();

    ModalUser user;
    const QPoint emptySpace = inspector.viewport()->rect().bottomLeft();
    click(rows()[1]);
    // With one row selected, a click beside the rows opens no menu; with two rows selected, the
    // same point does so further down.
    emit inspector.customContextMenuRequested(emptySpace);
    EXPECT_TRUE(user.seen().isEmpty());
    // The answer is set beforehand, because the menu opens and closes within the emit.
    user.choose("Hide");
    emit inspector.customContextMenuRequested(cellCentre(inspector, rows()[1]));
    EXPECT_EQ(user.last().entries, (QStringList{"Hide", "Delete"}));
    EXPECT_FALSE(pad->isVisible());

    click(rows()[2], 0, Qt::ControlModifier);
    user.choose("Delete");
    emit inspector.customContextMenuRequested(emptySpace);
    // Show is offered for the hidden pad and Hide for the visible text.
    EXPECT_EQ(user.last().entries, (QStringList{"Show", "Hide", "Delete"}));
    EXPECT_EQ(rowNames(), QStringList{moatName});
    EXPECT_EQ(undoCount(), 2);

    undo();
    undo();
    EXPECT_EQ(rowNames(), (QStringList{moatName, padName, textName}));
    EXPECT_TRUE(pad->isVisible());
}

TEST_F(Inspecting, TheShortcutsCopyPasteDeleteAndUndo)
{
    click(rows()[1]);
    press(Qt::Key_C, Qt::ControlModifier);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(rowNames(), (QStringList{moatName, padName, textName, padName}));
    EXPECT_EQ(inspector.selectedItems(), QList<QTreeWidgetItem*>{rows()[3]});
    EXPECT_EQ(shownValue("X"), "0.1 " + Units::toNotification(UnitsEnum::Inch));

    press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(rows().size(), 3);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(inspector.selectedItems(), QList<QTreeWidgetItem*>{rows()[3]});
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rows().size(), 3);
    // Paste and cut were the only steps; copying makes none.
    EXPECT_FALSE(child<QAction>("action_Undo").isEnabled());
}

TEST_F(Inspecting, DroppedRowsReorderTheModelButOnlyUnderActions)
{
    const QByteArray before = modelText();
    const QList<EntityTWI*> row = rows();
    click(inspector.topLevelItem(0));
    // Row 2 is clicked before row 0, yet the moved rows keep the order of the tree, the moat
    // before the text.
    click(row[2], 0, Qt::ControlModifier);
    click(row[0], 0, Qt::ControlModifier);

    dropAt(cellCentre(inspector, inspector.topLevelItem(0)));
    dropAt(inspector.viewport()->rect().bottomLeft());
    EXPECT_EQ(undoCount(), 0);

    // The upper edge of a row means before that row; the middle of the second top-level row, used
    // next, means the end of the list.
    dropAt(inspector.visualItemRect(row[1]).topLeft());
    EXPECT_EQ(rows(), (QList{row[0], row[2], row[1]}));
    dropAt(cellCentre(inspector, inspector.topLevelItem(1)));
    EXPECT_EQ(canvas.getPanelItem()->placedCommands(), (QList{pad, moat, text}));
    EXPECT_EQ(inspector.topLevelItemCount(), 2);
    EXPECT_EQ(undoCount(), 2);

    undo();
    undo();
    EXPECT_EQ(rowNames(), (QStringList{moatName, padName, textName}));
    EXPECT_EQ(modelText(), before);
}

TEST_F(Inspecting, TheLayersDockShowsTheCommandsOfItsLayersButNoDeletedOne)
{
    click(rows()[2]);
    trigger("action_Delete");
    auto& presets = child<QComboBox>("presetFilterComboBox");

    presets.setCurrentText("Top Copper");
    EXPECT_FALSE(moat->isVisible());
    EXPECT_TRUE(pad->isVisible());
    const Command* topPad = add(padName);

    presets.setCurrentText("Bottom Copper");
    EXPECT_FALSE(topPad->isVisible());

    child<QAbstractButton>("toolButton_SelectAllOptions").click();
    EXPECT_TRUE(moat->isVisible() && topPad->isVisible());
    // The deleted command still exists and can be asked, but the dock must not show it again. The
    // two steps are the delete and the add; changing the filter makes none.
    EXPECT_FALSE(text->isVisible());
    EXPECT_EQ(undoCount(), 2);
}
