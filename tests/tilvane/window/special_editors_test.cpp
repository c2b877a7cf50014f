/*
 * Edits the properties whose values come from a dialog or a picker: layer filters, attributes,
 * symbols and break tabs. The fixture opens the dialog, lets the test work it, ends it and waits
 * until the main window is active again, so that the commit is done before the next check. Many
 * tests run the same edit once rejected and once accepted, and then send the model through a file
 * to see that the value lasts. Where the effect of a filter matters, the model is also run on a
 * sample job.
 */
#include "model/qz_command/qz_breaktab_command.h"
#include "model/qz_command/qz_command_ext.h"
#include "support/designer.h"
#include "support/modal.h"
#include "support/printers.h"
#include "support/property_edits.h"
#include "support/test_host.h"

#include <quemora/feature_attributes_dialog.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Testing;
using namespace Tilvane;

namespace {

class SpecialEditors : public testing::Test
{
protected:
    // For properties whose cell editor is itself a dialog. It waits up to a minute for the dialog
    // to become active, as keys sent earlier could go elsewhere. Whoever opens it has to end it
    // with finish().
    QDialog& openDialog(const QString& key)
    {
        auto* dialog = qobject_cast<QDialog*>(designer.openEditor(key));
        EXPECT_TRUE(dialog && dialog->isModal() && QTest::qWaitForWindowActive(dialog, 60'000));
        return *dialog;
    }

    // Returns to the window after either outcome, so that the caller may check the value and the
    // undo count at once.
    void finish(QDialog& dialog, QDialog::DialogCode code)
    {
        code == QDialog::Accepted ? dialog.accept() : dialog.reject();
        returnToWindow();
    }

    /// Clicks the "..." of the symbol's cell and lets `use` work the picker.
    void pick(const std::function<void(QDialog&)>& use)
    {
        QWidget* editor = designer.openEditor("symName");
        ASSERT_TRUE(editor);
        ModalUser user;
        // Queued before the click, since the picker has to find its user waiting. The count of
        // dialogs seen then proves that one really opened.
        user.answer(use);
        QTest::mouseClick(editor->findChild<QToolButton*>(), Qt::LeftButton);
        EXPECT_EQ(user.seen().size(), 1);
        returnToWindow();
    }

    void returnToWindow()
    {
        designer.window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&designer.window, 60'000));
        // The Return that a picker posts makes the view post its commit.
        QApplication::processEvents();
        QApplication::processEvents();
    }

    void openSample()
    {
        host.addSamples();
        ASSERT_EQ(designer.window.loadModel(host.path(TestHost::sampleModel)), 0);
    }

    EntityTWI* row(const QString& name) const
    {
        // A name that is not there fails the test and gives a null row, because value() of -1
        // returns the default.
        const qsizetype index = designer.rowNames().indexOf(name);
        EXPECT_GE(index, 0) << qPrintable(name);
        return designer.rows().value(index);
    }

    /// Saves the model and runs it on a new copy of the sample job. Gives the commands that chose layers,
    /// then each entry with the layers that it reached.
    QStringList runOnSampleJob()
    {
        // The counter is shared with valueAfterSaveAndOpen(), so each file gets a name of its own
        // and no result can come from an earlier one.
        const QString name = "run" + QString::number(++mFileCount);
        host.writeFile("sys/QXM_Models/" + name + ".xml", designer.modelText());
        host.addSamples();
        const ProgramResult run = host.runModel(name);
        EXPECT_EQ(run.exitCode, 0) << qPrintable(run.log);

        QStringList reached = run.output.filter(QRegularExpression("^affected_(filter|layer),"));
        // Read after the run, from the job it has changed. An entry becomes "<line> on <layer>
        // <layer>", the form that the tests take apart again.
        for (const QJsonValue& entry : host.step().value("entries").toArray()) {
            reached.append(entry["line"].toString() + " on "
                           + entry["layers"].toVariant().toStringList().join(' '));
        }
        return reached;
    }

    // Opening replaces the model, so pointers to earlier commands must not be used afterwards. The
    // value is read from the last row, hence the feature in question has to be the last one.
    QString valueAfterSaveAndOpen(const QString& key)
    {
        const QString path = host.writeFile(QString::number(++mFileCount) + ".xml", designer.modelText());
        EXPECT_EQ(designer.window.loadModel(path), 0);
        designer.click(designer.rows().last());
        return designer.shownValue(key);
    }

    // Declared before the designer, so that the host is there before the window and still there
    // when the window goes.
    TestHost host;
    Designer designer;

private:
    int mFileCount = 0;
};

void typeInto(QLineEdit* field, const QString& text)
{
    // Selects what is there so that the keys replace it instead of adding to it.
    field->selectAll();
    QTest::keyClicks(field, text);
}

QPushButton& okButton(QDialog& dialog)
{
    return *dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

void addAttribute(QDialog& dialog, const QString& name, const QString& value)
{
    // The attribute is looked up through the dialog's own class, so the dialog must be the
    // attributes one. A value goes into the first field found, once the add button has been
    // pressed; attributes without a value pass an empty text.
    auto& attributes = static_cast<JxvQt::FeatureAttributesDialog&>(dialog);
    dialog.findChild<QListWidget*>("available")->setCurrentItem(attributes.findItemByAttrName(name));
    dialog.findChild<QPushButton*>("addButton")->click();
    if (!value.isEmpty())
        typeInto(dialog.findChild<QLineEdit*>(), value);
}

} // namespace

TEST_F(SpecialEditors, ALayerFilterIsTakenOnlyFromAnAcceptedDialog)
{
    designer.add("Add Moat");
    const QString before = designer.shownValue("Layer filter");
    // Rejected comes first: the checks at the top of the second pass then show that it changed
    // neither the value nor the history.
    for (const auto code : {QDialog::Rejected, QDialog::Accepted}) {
        EXPECT_EQ(designer.shownValue("Layer filter"), before);
        EXPECT_EQ(designer.undoCount(), 1);
        QDialog& dialog = openDialog("Layer filter");
        dialog.findChild<QComboBox*>()->setCurrentText("Inner Signal");
        finish(dialog, code);
    }
    EXPECT_EQ(designer.undoCount(), 2);
    EXPECT_TRUE(
        valueAfterSaveAndOpen("Layer filter").startsWith("context=board and type=signal and side=inner"));
}

TEST_F(SpecialEditors, AnUnchangedLayerFilterStaysAsItWasInEveryForm)
{
    openSample();
    // Puts in forms that use wildcards and negation, which the dialog has to give back unchanged
    // although they are more than a plain layer name.
    ASSERT_TRUE(commitProperty(*row("Panel name")->command(), "Layer filter", "silk_*"));
    ASSERT_TRUE(commitProperty(*row("Part number")->command(), "Layer filter", "~silk_(top|bottom)"));
    // A new feature takes the filter of the Layers dock.
    designer.add("Add Round Global Fiducial");
    // With the history emptied, a count of 0 at the end proves that no accepted dialog made a
    // step.
    designer.canvas.clearUndo();
    const QByteArray before = designer.modelText();
    const QStringList reachedBefore = runOnSampleJob();

    QSet<QString> forms;
    for (EntityTWI* command : designer.rows()) {
        if (const auto* onLayers = dynamic_cast<const CommandExt*>(command->command()))
            forms.insert(onLayers->layerFilter().text());
        designer.click(command);
        // Commands without a layer filter have no such row and are passed over.
        if (!designer.propertyRow("Layer filter"))
            continue;
        const QString shown = designer.shownValue("Layer filter");
        finish(openDialog("Layer filter"), QDialog::Accepted);
        EXPECT_EQ(designer.shownValue("Layer filter"), shown) << qPrintable(command->text(0));
    }
    // Guards the test itself: if the model lost one of these seven forms, the loop would still
    // pass but would no longer cover it.
    EXPECT_TRUE(
        forms.contains({"(type=rout&context=board&side=top|bottom|inner|none)", "(type=drill&drill=through)",
                        "silk_top", "silk_*", "~silk_(top|bottom)", "", designer.window.layerFilterText()}));
    EXPECT_EQ(designer.undoCount(), 0);
    EXPECT_EQ(designer.modelText(), before);
    EXPECT_EQ(runOnSampleJob(), reachedBefore);
}

TEST_F(SpecialEditors, ALayerFilterChangedOnTheButtonsStillReachesItsLayersWithoutASide)
{
    openSample();
    const std::pair<const char*, const char*> changes[] = {
        {"Moat", "checkBox_LayerType_Signal"},
        {"Tooling hole, bottom left", "checkBox_BlindVia"},
    };
    for (const auto& [command, button] : changes) {
        designer.click(row(command));
        QDialog& dialog = openDialog("Layer filter");
        // One button is toggled and no side is chosen, so the filter has to reach its layers by
        // the remaining conditions.
        dialog.findChild<QAbstractButton*>(button)->click();
        finish(dialog, QDialog::Accepted);
    }
    EXPECT_EQ(designer.undoCount(), 2);

    // In mm, the lines are those of the sample.
    designer.switchUnits();
    const QStringList reached = runOnSampleJob();
    // Finds the entry by the start of its line, escaped because it is plain text, and gives what
    // follows the first " on ". If nothing matches the result is empty, and the comparison fails.
    const auto layersOf = [&](const QString& entry) {
        return reached.filter(QRegularExpression('^' + QRegularExpression::escape(entry) + ".* on "))
            .value(0)
            .section(" on ", 1);
    };
    EXPECT_EQ(layersOf("qzt_create_moat,"), "top in2 bottom rout");
    EXPECT_EQ(
        layersOf("qzt_add_feature,feature=pad,attributes=yes,ref_type=panel,ref_pos=bottom_left,x=22,y=6,"),
        "drill drill_1-2");
}

TEST_F(SpecialEditors, AttributesKeepTheirValuesThroughTheDialog)
{
    designer.add("Add Round Global Fiducial");
    for (const auto code : {QDialog::Rejected, QDialog::Accepted}) {
        EXPECT_EQ(designer.undoCount(), 1);
        QDialog& dialog = openDialog("Attributes");
        // The equals signs within the value show that reading it back splits at the first one
        // alone.
        addAttribute(dialog, ".comment", "a=b=c");
        addAttribute(dialog, ".tooling_hole", {});
        // A comma is not accepted as the decimal sign, so Ok stays disabled until the value is
        // typed as 1.5.
        addAttribute(dialog, ".thickness", "1,5");
        EXPECT_FALSE(okButton(dialog).isEnabled());
        typeInto(dialog.findChild<QLineEdit*>(), "1.5");
        EXPECT_TRUE(okButton(dialog).isEnabled());
        finish(dialog, code);
    }
    EXPECT_EQ(designer.undoCount(), 2);

    // Accepting the dialog as it opens is no change, in either units.
    const QByteArray saved = designer.modelText();
    // Two passes switch the units twice and so end where they began, which makes the saved texts
    // comparable.
    for (int units = 0; units < 2; ++units) {
        finish(openDialog("Attributes"), QDialog::Accepted);
        designer.switchUnits();
    }
    EXPECT_EQ(designer.undoCount(), 2);
    EXPECT_EQ(designer.modelText(), saved);
    EXPECT_EQ(valueAfterSaveAndOpen("Attributes"),
              ".pad_usage=g_fiducial; .comment=a=b=c; .tooling_hole; .thickness=1.500000 mil");
}

TEST_F(SpecialEditors, ASymbolIsTypedOrChosen)
{
    designer.add("Add Round Global Fiducial");
    // Not a symbol, so it is refused without a step. The two steps counted are the add and the
    // donut.
    designer.enter("symName", "nothing");
    designer.enter("symName", "donut_r60x40");
    EXPECT_EQ(designer.undoCount(), 2);

    for (const auto code : {QDialog::Rejected, QDialog::Accepted}) {
        EXPECT_EQ(designer.shownValue("symName"), "donut_r60x40");
        EXPECT_EQ(designer.undoCount(), 2);
        pick([&](QDialog& chooser) {
            // The picker splits donut_r60x40 into its two sizes, outer and inner. An inner size of
            // 70 exceeds the outer 60 and disables Ok, while 12.5 fits.
            const QList<QLineEdit*> fields = chooser.findChildren<QLineEdit*>();
            ASSERT_EQ(fields.size(), 2);
            EXPECT_EQ(fields[0]->text(), "60");
            typeInto(fields[1], "70");
            EXPECT_FALSE(okButton(chooser).isEnabled());
            typeInto(fields[1], "12.5");
            // Ends the picker with the code under test; the loop's first pass must leave the old
            // symbol in place.
            chooser.done(code);
        });
    }
    EXPECT_EQ(designer.undoCount(), 3);
    EXPECT_EQ(valueAfterSaveAndOpen("symName"), "donut_r60x12.5");
}

TEST_F(SpecialEditors, ABreakTabComesFromTheHostsEditorInTheCommandsUnits)
{
    const auto* command = static_cast<AddBreakTabCommand*>(designer.add("Add Break-Tab type: Simple"));
    // The editor now takes mm while the command keeps inches: the 12.7 typed below is stored as
    // 0.5.
    designer.switchUnits();
    const auto chooseAngled = [&](QDialog::DialogCode code) {
        pick([&](QDialog& editor) {
            // The enumerator serves as the row number, so the list must keep the order of
            // BreakTabType.
            editor.findChild<QListWidget*>()->setCurrentRow(static_cast<int>(BreakTabType::Angled));
            // A length of 0 has to disable Ok and give a message before the valid length is typed.
            typeInto(editor.findChild<QLineEdit*>(), "0");
            EXPECT_FALSE(okButton(editor).isEnabled());
            EXPECT_FALSE(editor.findChild<QLabel*>("message")->text().isEmpty());
            typeInto(editor.findChild<QLineEdit*>(), "12.7");
            editor.done(code);
        });
    };

    chooseAngled(QDialog::Rejected);
    EXPECT_EQ(command->breakTabSymbol().type(), BreakTabType::Simple);
    EXPECT_EQ(designer.undoCount(), 1);

    // The same tab a second time is no change.
    chooseAngled(QDialog::Accepted);
    chooseAngled(QDialog::Accepted);
    EXPECT_EQ(designer.undoCount(), 2);
    EXPECT_EQ(command->breakTabSymbol().type(), BreakTabType::Angled);
    EXPECT_EQ(command->breakTabSymbol().values().tabLength, 0.5F);
    // This row belongs to the angled kind, so it has to appear as soon as the type changes.
    EXPECT_FALSE(designer.propertyRow("exitEntryAngle")->isHidden());

    // Loads the model again, after which the command pointer from the start is no longer used. The
    // length is read from the new row, back in mm.
    EXPECT_EQ(valueAfterSaveAndOpen("symName"), "Add Break-Tab type: Angled_Break");
    EXPECT_EQ(designer.shownValue("lenghtOfTab"), "12.7 mm");
}
