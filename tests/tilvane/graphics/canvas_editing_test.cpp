/*
 * Edits a canvas in the ways a user can and checks that the saved model, the rows of the
 * inspector, the property editor and the drawn picture stay in step. Most tests share a fixture
 * whose Designer holds the canvas together with its inspector and editor. Many checks rest on the
 * undo count, because an action that changes something should record one step and an action
 * without effect none. The last test builds the widgets by hand to destroy them in either order.
 */
#include "graphics/qz_gshapes/qz_feature_gshape.h"
#include "model/qz_command/qz_feature_command.h"
#include "model/qz_command/qz_simple_snr_command.h"
#include "support/canvas.h"
#include "support/designer.h"
#include "support/model_text.h"
#include "support/printers.h"
#include "support/property_edits.h"
#include "support/test_host.h"

#include <QTest>

namespace Tilvane {
namespace {

using namespace Testing;
using enum EntityChange;

class CanvasEditing : public testing::Test
{
protected:
    // Commits a property as one undoable step. The undo data is taken before the change, since it
    // would otherwise hold the new value.
    void edit(Command& command, const QString& key, const QVariant& value)
    {
        canvas.pushUndo(command.createUndoData(UndoOperation::ChangeProperty));
        EXPECT_TRUE(commitProperty(command, key, value));
    }

    // Reorders the tree directly and then sends the canvas the event for it, as the canvas learns
    // of the new order from that event. There has to be at least one row.
    void moveLastRowToTheTop()
    {
        QTreeWidgetItem* root = designer.rows().first()->parent();
        root->insertChild(0, root->takeChild(root->childCount() - 1));
        canvas.featureEditEvent(FeatureEditEvent::RowsReordered, nullptr);
    }

    // The command must have an item on the panel, because the pointer is dereferenced without a
    // check. A script, for example, is not looked up this way.
    FeatureGShape& itemOf(const Command* command) const
    {
        return *canvas.getPanelItem()->featureItem(command);
    }
    // Needs a selected row, because value(0) is null for an empty selection.
    QString currentRow() const { return designer.inspector.selectedItems().value(0)->text(0); }

    // The order of these members matters: the host is set up before the designer and outlives it,
    // and `canvas` refers into the designer.
    TestHost host;
    Designer designer;
    MainGraphicsView& canvas = designer.canvas;
};

TEST_F(CanvasEditing, EachUndoGivesBackTheModelTheRowsAndThePictureBeforeIt)
{
    Command* first = addPad(canvas, 1, 1);
    Command* second = addPad(canvas, 2, 2);
    Command* moat = perform(canvas, ActionId::MechanicalFeature);
    // Selecting and copying record nothing, so the whole sequence counts as the single step of the
    // paste.
    const auto copyAndPaste = [&] {
        canvas.entitiesChanged({first, second}, Select);
        canvas.copySelectedCommands();
        canvas.pasteCommands();
    };
    // Each entry has to record exactly one step, also where it touches two commands. The pointers
    // stay usable after a deletion, and adding the moat again brings back the same object, so
    // later entries can still hide and show `moat`.
    const std::function<void()> steps[] = {
        [&] { perform(canvas, ActionId::PanelLayout, 2); },
        [&] { edit(*first, "X", 3.0); },
        [&] { edit(*first, "title", "Renamed"); },
        [&] { edit(*moat, "lineWidth", 0.2); },
        [&] { canvas.entityChanged(moat, Delete); },
        [&] { perform(canvas, ActionId::MechanicalFeature); },
        copyAndPaste,
        [&] { canvas.entityChanged(second, Hide); },
        [&] { moveLastRowToTheTop(); },
        [&] {
            canvas.entitiesChanged({first, second}, Delete);
        },
        [&] { moveLastRowToTheTop(); },
        [&] { canvas.entitiesChanged({moat}, Hide); },
        [&] { canvas.entityChanged(moat, Show); },
    };
    // The selection is cleared first, because its highlight would make two pictures of the same
    // model differ.
    const auto state = [&] {
        designer.inspector.clearSelection();
        return std::tuple(savedText(canvas), designer.rowNames(), canvas.viewport()->grab().toImage());
    };

    std::vector<decltype(state())> states;
    for (const auto& step : steps) {
        states.push_back(state());
        step();
        // The three commands added above account for the 3. Once the thirteen entries have run,
        // the count is 16.
        ASSERT_EQ(canvas.undoCount(), 3 + std::ssize(states));
    }
    // Walks back from the newest step. The last element is the state before the step being undone,
    // and its position is what the trace prints on a failure.
    for (; !states.empty(); states.pop_back()) {
        SCOPED_TRACE(states.size());
        canvas.undo();
        const auto [text, names, picture] = state();
        EXPECT_EQ(text, std::get<0>(states.back()));
        EXPECT_EQ(names, std::get<1>(states.back()));
        EXPECT_TRUE(picture == std::get<2>(states.back()));
    }
    EXPECT_EQ(canvas.undoCount(), 3);
}

TEST_F(CanvasEditing, UndoingAnEditShowsTheOldValueAndKeepsTheFlags)
{
    Command* pad = addPad(canvas, 1, 1);
    designer.enter("X", "3");
    // As the layer filter does, without a record.
    pad->setVisible(false);
    // With nothing selected, the value shown after the undo proves that undoing selects the
    // command again.
    canvas.clearSelectedItems();

    canvas.undo();
    EXPECT_EQ(designer.shownValue("X").section(' ', 0, 0), "1");
    // One inch in host units: the item has moved back along with the value, while the visibility
    // set outside the undo records stays off.
    EXPECT_EQ(itemOf(pad).x(), 10'160'000);
    EXPECT_FALSE(pad->isVisible());
    EXPECT_TRUE(itemOf(pad).isSelected());
}

TEST_F(CanvasEditing, ACommandWhoseAddingWasUndoneCannotComeBack)
{
    const QByteArray empty = savedText(canvas);
    Command* pad = addPad(canvas, 1, 1);
    canvas.undo();
    EXPECT_EQ(currentRow(), "Actions");
    EXPECT_FALSE(designer.propertyRow("X"));

    // The pad is no longer part of the model, so deleting or showing it through the old pointer
    // must neither change the saved text nor record a step.
    canvas.deleteSelectedCommands();
    canvas.entityChanged(pad, Delete);
    canvas.entityChanged(pad, Show);
    EXPECT_EQ(canvas.undoCount(), 0);
    EXPECT_EQ(savedText(canvas), empty);
}

TEST_F(CanvasEditing, TheFirstLayoutOfAPanelWithoutBoardsCanBeUndone)
{
    // A SimpleSnR without properties gives a panel with no boards. As the panel already exists,
    // the layout is recorded as a step, unlike the one that creates a panel.
    ASSERT_EQ(openText(canvas, ModelText::model("mm", ModelText::command("SimpleSnR"))), 0);
    perform(canvas, ActionId::PanelLayout, 1);
    EXPECT_EQ(canvas.getPanelItem()->stepAndRepeat().numX(), 2);
    canvas.undo();
    EXPECT_EQ(canvas.getPanelItem()->stepAndRepeat().numX(), 0);
}

TEST_F(CanvasEditing, UndoAndDeleteWaitForADragToEnd)
{
    const Command* pad = addPad(canvas, 1, 1);
    const QByteArray before = savedText(canvas);
    QTest::mousePress(canvas.viewport(), Qt::LeftButton, {}, pixelAt(canvas, 1, 1));
    moveMouse(canvas, pixelAt(canvas, 2, 2), Qt::LeftButton);
    // Both calls come while the button is down and have to be ignored. If this undo took effect,
    // it would remove the pad itself, whose adding is the newest record at this point.
    canvas.undo();
    canvas.deleteSelectedCommands();
    QTest::mouseRelease(canvas.viewport(), Qt::LeftButton, {}, pixelAt(canvas, 2, 2));

    EXPECT_FALSE(pad->isHidden());
    EXPECT_NE(savedText(canvas), before);
    // The finished drag is one step, so a single undo leads back to the text from before the
    // press.
    canvas.undo();
    EXPECT_EQ(savedText(canvas), before);
}

TEST_F(CanvasEditing, APanelHasOneMoatWhichComesBackWithItsStartingValues)
{
    Command* moat = perform(canvas, ActionId::MechanicalFeature);
    const QByteArray fresh = savedText(canvas);
    perform(canvas, ActionId::MechanicalFeature);
    // The second request finds the existing moat and records nothing.
    EXPECT_EQ(canvas.undoCount(), 1);

    edit(*moat, "lineWidth", 0.2);
    canvas.deleteSelectedCommands();
    // The same object returns, but without the changed line width, so the text equals the one
    // saved right after the first adding.
    EXPECT_EQ(perform(canvas, ActionId::MechanicalFeature), moat);
    EXPECT_EQ(savedText(canvas), fresh);
    EXPECT_EQ(designer.rowNames(), QStringList{"Add Moat"});
}

TEST_F(CanvasEditing, PastedFeaturesLieOneGridStepFromTheCopiedOnes)
{
    Command* pad = addPad(canvas, 1, 2);
    Command* invisible = addPad(canvas, 5, 5);
    Command* moat = perform(canvas, ActionId::MechanicalFeature);
    canvas.entityChanged(invisible, Hide);
    canvas.entitiesChanged({pad, invisible, moat}, Select);
    canvas.copySelectedCommands();
    // Deleting the original and switching the units after the copy shows that the paste depends on
    // neither.
    canvas.entityChanged(pad, Delete);
    canvas.setUnits(UnitsEnum::Mm);
    canvas.pasteCommands();
    canvas.pasteCommands();

    // The first three are the commands added above, the deleted pad included. Two pastes add only
    // two more, so the hidden pad and the moat were not copied.
    const QList<Command*> pasted = canvas.getPanelItem()->placedCommands().mid(3);
    ASSERT_EQ(pasted.size(), 2);
    for (const Command* copy : pasted) {
        // Both pastes lie 0.1 inch from the original place; the second is not shifted again from
        // the first. The values are still in inches although the display is in mm.
        EXPECT_FLOAT_EQ(static_cast<const AddFeatureCommand*>(copy)->values().x, 1.1F);
        EXPECT_FLOAT_EQ(static_cast<const AddFeatureCommand*>(copy)->values().y, 2.1F);
        EXPECT_TRUE(itemOf(copy).isVisible());
    }

    canvas.resetView();
    // Resetting the view also empties what was copied, so this paste does nothing.
    canvas.pasteCommands();
    EXPECT_EQ(canvas.undoCount(), 0);
}

TEST_F(CanvasEditing, TheRowsFollowClicksOnTheItems)
{
    addPad(canvas, 1, 1);
    addPad(canvas, 2, 2);
    const Command* moat = perform(canvas, ActionId::MechanicalFeature);

    QTest::mouseClick(canvas.viewport(), Qt::LeftButton, Qt::ControlModifier, pixelAt(canvas, 1, 1));
    EXPECT_EQ(currentRow(), "1,1");
    // Control does not keep the moat selected next to a feature, whereas the second feature joins
    // the first. A right click beside them keeps both, and a left click there clears them.
    EXPECT_FALSE(moat->isSelected());
    QTest::mouseClick(canvas.viewport(), Qt::LeftButton, Qt::ControlModifier, pixelAt(canvas, 2, 2));
    QTest::mouseClick(canvas.viewport(), Qt::RightButton, {}, pixelAt(canvas, 7, 7));
    EXPECT_EQ(designer.inspector.selectedItems().size(), 2);
    QTest::mouseClick(canvas.viewport(), Qt::LeftButton, {}, pixelAt(canvas, 7, 7));
    EXPECT_EQ(designer.inspector.selectedItems().size(), 0);
}

TEST_F(CanvasEditing, FeaturesAreStackedInTheOrderOfTheirRows)
{
    const Command* first = addPad(canvas, 1, 1);
    const Command* second = addPad(canvas, 2, 2);
    perform(canvas, ActionId::Script);
    moveLastRowToTheTop();
    // The height is 1000 plus the row's index. The script has no feature item but takes row 0, so
    // the pads get 1001 and 1002; after the undo the first pad is at row 0 again.
    EXPECT_EQ(itemOf(first).zValue(), 1001);
    EXPECT_EQ(itemOf(second).zValue(), 1002);
    canvas.undo();
    EXPECT_EQ(itemOf(first).zValue(), 1000);
}

TEST_F(CanvasEditing, UngroupingDeletesTheGroupOnceControlIsBackInTheEventLoop)
{
    Command* first = addPad(canvas, 1, 1);
    Command* second = addPad(canvas, 2, 2);
    canvas.entitiesChanged({first, second}, Select);
    canvas.groupSelected();
    const QList<GShape*> groups = GShape::findByClassType(ClassType::Group, canvas.scene());
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(designer.rowNames().size(), 3);

    const QPointF place = itemOf(second).scenePos();
    // The group is moved directly, without a change to any command, so ungrouping has to put the
    // item back where its command places it.
    groups.first()->moveBy(1000, 0);
    groups.first()->setSelected(true);
    canvas.ungroupSelected();
    EXPECT_EQ(itemOf(second).scenePos(), place) << "the item stands where its command says";
    // The emptied group waits in another scene until it is deleted. It can be asked for that scene
    // here, but must not be touched once events have been processed below.
    const QGraphicsScene* holder = groups.first()->scene();
    EXPECT_NE(holder, canvas.scene());
    EXPECT_EQ(itemOf(second).parentItem(), canvas.getPanelItem());
    EXPECT_EQ(designer.rowNames(), (QStringList{"1,1", "2,2"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return holder->items().isEmpty(); }));
}

TEST(CanvasLifetime, ItsDocksMayGoBeforeOrAfterIt)
{
    // Separate owners let the test choose which side is destroyed first.
    for (const bool canvasFirst : {true, false}) {
        auto canvas = std::make_unique<BareCanvas>();
        auto inspector = std::make_unique<EntityInspector>();
        auto editor = std::make_unique<PropertyEditor>();
        inspector->setMainGraphicsView(canvas.get());
        editor->setView(canvas.get());
        QObject::connect(inspector.get(), &EntityInspector::entitySelected, editor.get(),
                         &PropertyEditor::setProperties);
        addPad(*canvas, 1, 1);
        ASSERT_GT(editor->topLevelItemCount(), 0);

        if (canvasFirst) {
            canvas.reset();
            // The surviving docks must let go of the commands, which went away with the canvas.
            EXPECT_EQ(editor->topLevelItemCount(), 0);
            EXPECT_EQ(inspector->topLevelItem(1)->childCount(), 0);
        } else {
            inspector.reset();
            editor.reset();
            canvas->deleteSelectedCommands();
            // Adding the pad and deleting it are the two steps; the canvas works on without its
            // docks.
            EXPECT_EQ(canvas->undoCount(), 2);
        }
    }
}

} // namespace
} // namespace Tilvane
