/*
 * Lets a simulated user do random things in the window and checks two promises: a saved model
 * reads back to the same text, and undoing everything restores the start. Each step picks one
 * habit by weight, acts through real clicks, keys and dialogs, and then lets pending events run.
 * All choices come from one seeded generator, so a failing run can be repeated from its seed. The
 * test runs rounds on one window, saves and reopens at intervals, and undoes the whole round at
 * the end.
 */
#include "graphics/qz_gshapes/qz_feature_gshape.h"
#include "graphics/qz_gshapes/qz_hotspot.h"
#include "graphics/qz_gshapes/qz_panel_gshape.h"
#include "model/qz_command/qz_command.h"
#include "model/qz_template/qz_template.h"
#include "model/qz_template/qz_template_registry.h"
#include "support/designer.h"
#include "support/modal.h"
#include "support/paths.h"
#include "support/printers.h"
#include "support/test_host.h"
#include "window/qz_PropertiesEditor/qz_property_twi.h"
#include "window/qz_actionstoolboxtreewidget/qz_actions_tool_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Testing;
using namespace Tilvane;

namespace {

/// A user who does anything that the window offers, in an order that the seed decides.
class RandomUser
{
public:
    // The designer is held by reference and must outlive the user. The same seed gives the same
    // sequence of choices.
    RandomUser(Designer& designer, quint32 seed)
        : mDesigner(designer)
        , mCanvas(designer.canvas)
        , mRandom(seed)
    {}

    void step()
    {
        // The first number is a weight. They add up to 31, so editing a property, with 7, comes up
        // in 7 of 31 steps on average.
        constexpr std::pair<int, void (RandomUser::*)()> habits[] = {
            {4, &RandomUser::addAction},   {3, &RandomUser::selectRow},   {7, &RandomUser::editProperty},
            {3, &RandomUser::dragFeature}, {2, &RandomUser::dragCorner},  {1, &RandomUser::changeReference},
            {6, &RandomUser::useToolBar},  {1, &RandomUser::toggleRow},   {1, &RandomUser::renameRow},
            {1, &RandomUser::reorderRows}, {1, &RandomUser::changeModes}, {1, &RandomUser::selectArea},
        };
        int total = 0;
        for (const auto& habit : habits)
            total += habit.first;
        int choice = below(total);
        for (const auto& [weight, act] : habits) {
            // Walks through the weights until the choice falls within one. A choice of 5 becomes 1
            // after the first habit, is below 3 and selects a row, then drops to -2; the test for
            // >= 0 keeps the later habits from running as well.
            if (choice >= 0 && choice < weight)
                (this->*act)();
            choice -= weight;
        }
        settle();
    }

private:
    // Gives 0 to limit - 1. Every choice has to be drawn here, or a seed would no longer repeat
    // its run.
    int below(int limit) { return mRandom.bounded(limit); }

    template <class List>
    auto anyOf(const List& list)
    {
        // Gives a copy of the element. The list must not be empty, as there would be nothing to
        // point at.
        return *std::next(std::begin(list), below(static_cast<int>(std::size(list))));
    }

    /// Lets the window take the focus back, repaint and delete what it discarded.
    void settle()
    {
        // A dialog may have taken the activation, and keys of the next step need the window to
        // have it.
        mDesigner.window.activateWindow();
        QApplication::processEvents();
        // A second pass for events that were posted while the first one ran.
        QApplication::processEvents();
        // Processing events does not carry out deleteLater() for objects discarded at this loop
        // level, so these deletions are sent explicitly.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Null when the model has no commands; callers have to check.
    EntityTWI* anyRow() { return mDesigner.rows().isEmpty() ? nullptr : anyOf(mDesigner.rows()); }

    /// Selects a feature and gives its item, in view and with the focus.
    FeatureGShape* anyFeature()
    {
        EntityTWI* row = anyRow();
        if (!row)
            return nullptr;
        // Looks up the item after the click has selected its row. Null also comes back for a
        // command that has no item on the panel.
        mDesigner.click(row);
        FeatureGShape* item = mCanvas.getPanelItem()->featureItem(row->command());
        if (item)
            mCanvas.centerOn(item);
        return item;
    }

    // The moves are built by hand so that they carry the held button and the modifiers. Going by
    // way of the midpoint gives the canvas more than one move to follow.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* viewport = mCanvas.viewport();
        QTest::mousePress(viewport, Qt::LeftButton, modifiers, from);
        for (const QPoint place : {(from + to) / 2, to}) {
            QMouseEvent move(QEvent::MouseMove, place, viewport->mapToGlobal(place), Qt::NoButton,
                             Qt::LeftButton, modifiers);
            QApplication::sendEvent(viewport, &move);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, modifiers, to);
    }

    // Up to 60 pixels away in each direction, as below(121) gives 0 to 120.
    QPoint near(QPoint place) { return place + QPoint(below(121) - 60, below(121) - 60); }

    void addAction()
    {
        // By action id: the first sub id and their number. The custom layout needs a job.
        constexpr std::pair<int, int> subIds[] = {{0, 0},  {0, 3},  {0, 4}, {0, 7},
                                                  {0, 18}, {0, 12}, {1, 2}, {0, 1}};
        // Action 4 is listed five times among eleven entries, so it is picked more often than the
        // others.
        const int action = anyOf(std::array{1, 2, 3, 4, 4, 4, 4, 4, 5, 6, 7});
        // For action 4, one time in three takes sub id 14 or 15, which makes these two more
        // frequent than the rest of 0 to 17. Otherwise the table applies: action 6 has {1, 2} and
        // so gives 1 or 2, leaving out 0.
        const int sub = action == 4 && below(3) == 0 ? 14 + below(2)
                                                     : subIds[action].first + below(subIds[action].second);
        mDesigner.add(ActionsToolBoxTreeWidget::actionDescription(action, sub));
    }

    void selectRow()
    {
        // With Ctrl or Shift the click may extend or reduce the selection, so later steps also
        // meet several selected rows or none.
        if (EntityTWI* row = anyRow())
            mDesigner.click(row, 0,
                            anyOf(std::array{Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier}));
    }

    void toggleRow()
    {
        if (EntityTWI* row = anyRow())
            mDesigner.click(row, EntityTWI::VisibilityColumn);
    }

    void renameRow()
    {
        if (EntityTWI* row = anyRow()) {
            mDesigner.click(row);
            // F2 opens the name of the current row for editing, which is why the row is clicked
            // first.
            QTest::keyClick(&mDesigner.inspector, Qt::Key_F2);
            typeOver(QStringLiteral("name %1").arg(below(100)));
            press(Qt::Key_Return);
        }
    }

    void reorderRows()
    {
        if (mDesigner.rows().isEmpty())
            return;
        mDesigner.click(anyRow());
        // The target is drawn anew and may be the very row that was selected, so a drop onto
        // itself is tried too.
        dropRows(mDesigner.inspector, cellCentre(mDesigner.inspector, anyRow()));
    }

    /// Sends the event itself, since a real drag needs a window system.
    static void dropRows(EntityInspector& inspector, QPoint place)
    {
        const QMimeData payload;
        // The event keeps a pointer to the payload, which therefore has to live until the call is
        // over.
        QDropEvent drop(place, Qt::MoveAction, &payload, Qt::LeftButton, {});
        // The handler is protected. The using declaration makes its name public here, while the
        // member pointer still belongs to EntityInspector, so it can be called on an ordinary
        // inspector.
        struct Access : EntityInspector
        {
            using EntityInspector::dropEvent;
        };
        (inspector.*&Access::dropEvent)(&drop);
    }

    // Picks a visible property, opens its editor and uses it as its kind demands. One time in
    // eight a plain editor stays open; of the others, one in eight ends with Escape and the rest
    // with Return.
    void editProperty()
    {
        if (EntityTWI* row = anyRow())
            mDesigner.click(row);
        QStringList keys;
        for (QTreeWidgetItemIterator row(&mDesigner.properties, QTreeWidgetItemIterator::NotHidden); *row;
             ++row) {
            // Rows under a collapsed parent do not count as hidden for the iterator, but they have
            // an empty rectangle and cannot be clicked.
            if (!mDesigner.properties.visualItemRect(*row).isEmpty())
                keys.append(static_cast<PropertyEditorTWI*>(*row)->property()->name());
        }
        // No editor comes for a property that cannot be edited; that is an ordinary outcome and
        // ends the step.
        QWidget* editor = keys.isEmpty() ? nullptr : mDesigner.openEditor(anyOf(keys));
        if (!editor)
            return;

        // Asked first, because a dialog also contains buttons and would be mistaken for one of the
        // simpler editors below.
        if (auto* dialog = qobject_cast<QDialog*>(editor))
            return useDialog(*dialog);
        if (auto* button = editor->findChild<QToolButton*>(); button && below(2) == 0) {
            ModalUser user;
            // Has to be in place before the click, which opens the picker. Half the time the
            // button is left alone and the cell is edited directly.
            user.answer([this](QDialog& picker) { useDialog(picker); });
            return button->click();
        }
        // What is neither a box nor a group of several buttons is taken for a text field. The
        // texts mix plausible numbers and symbols with values to be refused, and with quotes and
        // markup that saving has to escape.
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentIndex(below(box->count()));
        else if (editor->findChildren<QAbstractButton*>().size() > 1)
            anyOf(editor->findChildren<QAbstractButton*>())->click();
        else
            typeOver(
                anyOf(std::array{"0", "1", "2", "3", "0.004", "0.05", "0.3", "0.75", "12.5", "-0.2", "45",
                                 "90", "1e9", "r80", "s1500", "donut_r90x50", "a, b=\"c\" <&>", ""}));
        // Sometimes the editor is left open for whatever comes next.
        if (below(8) != 0)
            press(below(8) == 0 ? Qt::Key_Escape : Qt::Key_Return);
    }

    // Works any dialog by the parts it finds: each is used if it is there and skipped if not. It
    // ends by closing the dialog, so that the caller gets on.
    void useDialog(QDialog& dialog)
    {
        if (auto* list = dialog.findChild<QListWidget*>())
            list->setCurrentRow(below(list->count()));
        if (auto* presets = dialog.findChild<QComboBox*>())
            presets->setCurrentIndex(below(presets->count()));
        if (auto* button = dialog.findChild<QAbstractButton*>(below(2) == 0 ? "addButton" : "removeButton"))
            button->click();
        // Fills the first field just when it is empty, as after adding an attribute that wants a
        // value.
        if (auto* field = dialog.findChild<QLineEdit*>(); field && field->text().isEmpty())
            QTest::keyClicks(field, "3");
        // One dialog in four is cancelled, which must leave the model as it was.
        below(4) == 0 ? dialog.reject() : dialog.accept();
    }

    void dragFeature()
    {
        if (const FeatureGShape* item = anyFeature()) {
            const QPoint centre = mCanvas.mapFromScene(item->sceneBoundingRect().center());
            // One drag in five is made with Ctrl held.
            drag(centre, near(centre), below(5) == 0 ? Qt::ControlModifier : Qt::NoModifier);
        }
    }

    void dragCorner()
    {
        if (const FeatureGShape* item = anyFeature()) {
            // The corners are moved 3 pixels inwards so that the press lands on the feature and
            // not just beside it.
            const QRect box =
                mCanvas.mapFromScene(item->sceneBoundingRect()).boundingRect().adjusted(3, 3, -3, -3);
            const QPoint corner =
                anyOf(std::array{box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()});
            drag(corner, near(corner));
        }
    }

    void changeReference()
    {
        FeatureGShape* item = anyFeature();
        if (!item)
            return;
        Hotspot* marker = anyOf(mCanvas.getPanelItem()->hotspots());
        // The marker must be visible to receive the click, so its group is shown before the
        // editing starts and hidden again at the end.
        mCanvas.showAnchorPoints(marker->element(), true);
        mCanvas.featureEditEvent(FeatureEditEvent::StartReferenceEditing, item);
        // Scrolls the marker into the viewport. The click position is worked out after this, since
        // centring changes the mapping.
        mCanvas.centerOn(marker);
        QTest::mouseClick(mCanvas.viewport(), Qt::LeftButton, {}, mCanvas.mapFromScene(marker->scenePos()));
        mCanvas.showAnchorPoints(marker->element(), false);
    }

    void selectArea()
    {
        const QRect view = mCanvas.viewport()->rect();
        // Both modes take an area from two clicks on opposite corners. The selecting mode is
        // restored afterwards, as the dragging habits depend on it.
        mDesigner.trigger(anyOf(std::array{"actionSelectByArea", "action_ZoomArea"}));
        for (int click = 0; click < 2; ++click)
            QTest::mouseClick(mCanvas.viewport(), Qt::LeftButton, {},
                              {below(view.width()), below(view.height())});
        mDesigner.trigger("action_SelectFeatures");
    }

    void useToolBar()
    {
        // Repeated names raise the odds: of 13 entries, three undo and two delete. Undo amid the
        // edits also tests steps that are made after part of the history was taken back.
        mDesigner.trigger(anyOf(std::array{"action_Undo", "action_Undo", "action_Undo", "action_Delete",
                                           "action_Delete", "actionCopy", "actionPaste", "action_ZoomIn",
                                           "action_ZoomOut", "action_ZoomSelected", "action_ZoomHome",
                                           "action_ZoomHome", "actionClearSelected"}));
    }

    void changeModes()
    {
        // Half the time the units change; three eighths of the time the grid mode does, and one
        // eighth the preset filter.
        if (below(2) == 0)
            mDesigner.switchUnits();
        else if (below(4) != 0)
            mCanvas.setGridMode(anyOf(std::array{GridMode::Hidden, GridMode::Shown, GridMode::Snapping}));
        else
            mDesigner.child<QComboBox>("presetFilterComboBox").setCurrentIndex(below(14));
    }

    Designer& mDesigner;
    MainGraphicsView& mCanvas;
    QRandomGenerator mRandom;
};

/// What a second canvas saves after it has opened the file.
QByteArray reopened(const TestHost& host, const QByteArray& file, UnitsEnum units)
{
    // One file serves for both directions: the text is written, opened, and then overwritten by
    // the second canvas's own save, which is what is read back.
    const QByteArray path = host.writeFile("reopened.xml", file).toLocal8Bit();
    MainGraphicsView canvas;
    // Reading and writing use the same units as the text, so that no conversion can cause a
    // difference.
    canvas.setUnits(units);
    int handle = -1;
    // These are EXPECT and not ASSERT because the function returns a value. The load fills in the
    // handle that the canvas then opens.
    EXPECT_EQ(loadTemplate(path, handle, units), 0);
    EXPECT_EQ(canvas.loadTemplate(handle), 0);
    EXPECT_EQ(canvas.createTemplate()->writeToFile(path, units), 0);
    return host.readFile(path);
}

int setting(const char* name, int absent)
{
    // A variable that is set but holds no number counts as 0, not as absent.
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : absent;
}

} // namespace

// TILVANE_EDIT_STEPS and TILVANE_EDIT_SEED make a longer or another run.
TEST(RandomEditing, TheModelAlwaysSurvivesSavingAndEveryStepCanBeUndone)
{
    constexpr int stepsInARound = 100;
    constexpr int stepsBetweenSaves = 10;

    TestHost host;
    Designer designer;
    const int firstSeed = setting("TILVANE_EDIT_SEED", 1);
    // Just whole rounds are run: 400 steps make 4 and 250 make 2, while fewer than 100 make none.
    const int rounds = setting("TILVANE_EDIT_STEPS", 400) / stepsInARound;

    for (int seed = firstSeed; seed < firstSeed + rounds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Odd seeds work in mm and even ones in inches. With the default four rounds, seed 1
        // starts from the sample model and seeds 2 to 4 from an empty template.
        const UnitsEnum units = seed % 2 == 0 ? UnitsEnum::Inch : UnitsEnum::Mm;
        designer.canvas.setUnits(units);
        designer.trigger("action_NewTemplate");
        if (seed % 4 == 1) {
            ASSERT_EQ(designer.window.loadModel(projectPath("samples/sys/QXM_Models/two_by_two.xml")), 0);
        }
        // Taken after the sample is loaded, as this is the state that undoing everything has to
        // reach.
        const QByteArray original = designer.modelText();

        RandomUser user(designer, seed);
        for (int step = 1; step <= stepsInARound; ++step) {
            user.step();
            if (step % stepsBetweenSaves == 0) {
                const QByteArray saved = designer.modelText();
                // The user may have switched units during the round, so the current ones are
                // passed and not those of the round's start.
                ASSERT_EQ(reopened(host, saved, designer.canvas.units()).toStdString(), saved.toStdString())
                    << "after step " << step;
            }
        }

        while (designer.undoCount() > 0)
            designer.undo();
        // Switching units is not undone with the rest, and the saved text depends on them, so they
        // are set back before the comparison.
        designer.canvas.setUnits(units);
        ASSERT_EQ(designer.modelText().toStdString(), original.toStdString());
        host.log().clear();
    }
}
