/*
 * Opens and saves models through the window's actions and through the host's commands, and checks
 * the files, titles, messages and undo history that result. The fixture is host and window in one,
 * and its helpers queue the answers to the dialogs before they trigger an action, then hand back
 * the text of the last box. The last test has no fixture, since there the commands themselves must
 * create the window.
 */
#include "model/tilvane_interface.h"
#include "support/designer.h"
#include "support/modal.h"
#include "support/printers.h"
#include "support/test_host.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

#include <gmock/gmock.h>

using namespace Tilvane;
using namespace Testing;

namespace {

// The order of the bases matters: the host is set up before the window and destroyed after it.
class ModelFiles : public testing::Test, protected TestHost, protected Designer
{
protected:
    /// Runs the action and names the file in its dialog. Gives the text of the box that follows, which gets
    /// that answer.
    QString withFile(const char* action, const QString& name,
                     QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        // Answers are used in the order in which they are queued, and they must be queued before
        // the trigger. If no box follows the file dialog, the text returned is that of the file
        // dialog, which the tests expect to be empty.
        ModalUser user;
        user.answer([&](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(name);
            dialog.accept();
        });
        // With Ok nothing is queued, since a run that succeeds shows no box to click.
        if (answer != QMessageBox::Ok)
            user.click(answer);
        trigger(action);
        return user.last().text;
    }

    QString open(const QString& name) { return withFile("action_LoadTemplate", name); }
    QString save(const QString& name, QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        return withFile("action_SaveTemplate", name, answer);
    }

    QString modelPath(const QString& name) const { return userFolder() + "/QXM_Models/" + name; }
};

TilvanerMainWindow* shownWindow()
{
    // Top-level widgets include more than main windows, hence the cast. Visibility is asked too,
    // because a closed window still exists.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<TilvanerMainWindow*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

TEST_F(ModelFiles, AValueThatIsBeingTypedIsTakenByTheToolBoxAndBySave)
{
    add("Add Round Global Fiducial");
    ASSERT_TRUE(openEditor("symName"));
    // No Return follows, so the text is still in the open editor when the next feature is added,
    // or when the model is saved.
    typeOver("r123");
    add("Add Square Global Fiducial");
    ASSERT_TRUE(openEditor("symName"));
    typeOver("s456");
    save("typed");
    EXPECT_THAT(readFile(modelPath("typed.xml")).toStdString(),
                testing::AllOf(testing::HasSubstr("r123"), testing::HasSubstr("s456")));
}

TEST_F(ModelFiles, ASavedModelOpensAgainWithNothingSelectedOrToUndo)
{
    add("Add Moat");
    add("Add Barcode");
    const QByteArray model = modelText();
    // The suffix in capitals does not count, so ".xml" is added and the file is "a.XML.xml".
    EXPECT_EQ(save("a.XML"), "");
    EXPECT_EQ(readFile(modelPath("a.XML.xml")), model);
    EXPECT_EQ(window.windowTitle(), "Orvanel: " + modelPath("a.XML.xml"));

    add("Run Script");
    EXPECT_EQ(open("a.XML.xml"), "");
    EXPECT_EQ(rows().size(), 3) << "the file that is shown is not read again";

    // A new template lets go of the path, so that the next open really reads the file. The added
    // row and the pressed button then show what opening resets and what it leaves alone.
    trigger("action_NewTemplate");
    add("Run Script");
    child<QAbstractButton>("topToolButton").click();
    EXPECT_EQ(open("a.XML.xml"), "");
    EXPECT_EQ(modelText(), model);
    EXPECT_EQ(rowNames(), (QStringList{"Add Moat", "Add Barcode"}));
    EXPECT_EQ(properties.topLevelItemCount(), 0);
    EXPECT_FALSE(child<QAction>("action_Undo").isEnabled());
    EXPECT_TRUE(child<QAbstractButton>("topToolButton").isChecked());
}

TEST_F(ModelFiles, AFailedOpenTellsWhyAndChangesNothing)
{
    add("Add Moat");
    const QByteArray model = modelText();
    const QString title = window.windowTitle();
    // Well-formed, but it asks for 101 x 100 = 10,100 boards, so it has to fail on the count and
    // not on the syntax.
    QByteArray tooManyBoards = model;
    tooManyBoards.replace(R"("numX" value="1")", R"("numX" value="101")");
    tooManyBoards.replace(R"("numY" value="1")", R"("numY" value="100")");

    const std::pair<QByteArray, const char*> cases[] = {{model.left(model.size() / 2), "bad.xml:"},
                                                        {tooManyBoards, "boards"}};
    for (const auto& [contents, reason] : cases) {
        const QString file = writeFile("bad.xml", contents);
        // The first line names the file and the last one gives the reason; lines between them are
        // not checked.
        const QStringList lines = open(file).split('\n');
        EXPECT_EQ(lines.first(), "Unable to open " + file);
        EXPECT_THAT(lines.last().toStdString(), testing::HasSubstr(reason));
        EXPECT_EQ(modelText(), model);
        // The one step is the moat added above: a failed open neither adds a step nor clears the
        // history.
        EXPECT_EQ(undoCount(), 1);
        EXPECT_EQ(window.windowTitle(), title);
    }
    EXPECT_NE(window.loadModel(path("missing.xml")), 0);
}

TEST_F(ModelFiles, SaveAsksBeforeTheSuffixMakesItReplaceAFileAndAfterNoAsksForAnotherName)
{
    writeFile(modelPath("old.xml"), "old");
    const QString title = window.windowTitle();

    // The second time, the dialog is cancelled.
    for (const QString& secondName : {QString(), QString("new")}) {
        ModalUser user;
        QString offeredName;
        user.answer([](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText("old");
            dialog.accept();
        });
        // The box must ask about old.xml although just "old" was typed, so the check has to be
        // made on the name with its suffix. After No, the file dialog comes back with the typed
        // name still in it.
        user.click(QMessageBox::No);
        user.answer([&](QDialog& dialog) {
            offeredName = dialog.findChild<QLineEdit*>("fileNameEdit")->text();
            // With an empty name the dialog is not accepted, so nothing is saved and the title has
            // to stay.
            if (!secondName.isEmpty()) {
                dialog.findChild<QLineEdit*>("fileNameEdit")->setText(secondName);
                dialog.accept();
            }
        });
        trigger("action_SaveTemplate");

        // In order: the file dialog, the question, and the file dialog again. The indices below
        // rely on this.
        ASSERT_EQ(user.seen().size(), 3);
        EXPECT_TRUE(user.seen()[1].text.contains("old.xml already exists"));
        EXPECT_EQ(offeredName, "old");
        EXPECT_EQ(readFile(modelPath("old.xml")), "old");
        EXPECT_EQ(window.windowTitle(), secondName.isEmpty() ? title : "Orvanel: " + modelPath("new.xml"));
    }
    EXPECT_EQ(readFile(modelPath("new.xml")), modelText());

    save("old", QMessageBox::Yes);
    EXPECT_EQ(readFile(modelPath("old.xml")), modelText());
}

TEST_F(ModelFiles, AFailedSaveTellsWhyAndKeepsThePath)
{
    // Gives the window a path first, so that the end of the test can show that the failed save did
    // not replace it.
    save("good");
    // The longest name that a file system takes, which the suffix makes too long.
    const QString name(255, 'x');
    // With its suffix the name has 255 + 4 = 259 characters.
    const QStringList lines = save(name).split('\n');

    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.first(), "Unable to save " + modelPath(name + ".xml"));
    EXPECT_EQ(window.windowTitle(), "Orvanel: " + modelPath("good.xml"));
}

TEST(WindowCommands, OpenTheOneWindowOnTheNamedOrTheDefaultModel)
{
    TestHost host;
    ASSERT_EQ(tilvane__interface_add_lmc(0), 0);
    // Closing succeeds even when no window was ever opened.
    EXPECT_EQ(host.run("qz_window_close"), 0);

    // Valid XML with a foreign root element is refused, and no window may appear for it.
    EXPECT_NE(host.run("qz_window_open,path=" + host.writeFile("bad.xml", "<Other/>")), 0);
    EXPECT_FALSE(shownWindow());

    // The test does not write this file: a path to nothing still opens the window and becomes its
    // title.
    EXPECT_EQ(host.run("qz_window_open,path=" + host.path("later.xml")), 0);
    // The command that closes the window just hides it, so the test takes ownership and deletes
    // it. Being declared after the host, it goes first.
    const std::unique_ptr<TilvanerMainWindow> window(shownWindow());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), "Orvanel: " + host.path("later.xml"));

    EXPECT_EQ(host.run("qz_window_close"), 0);
    EXPECT_FALSE(shownWindow());

    const QString defaultModel = host.writeFile("sys/QXM_Models/default.xml", "<TilvaneTemplate/>");
    EXPECT_EQ(host.run("qz_window_open"), 0);
    // The same object comes back, so opening again reuses the window and gives it another model.
    EXPECT_EQ(shownWindow(), window.get());
    EXPECT_EQ(window->windowTitle(), "Orvanel: " + defaultModel);
}
