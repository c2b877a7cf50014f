/*
 * Drives the dialog for choosing a job and a step through its own buttons and text field, against
 * a test host that records the requests it gets. Answers to modal windows are prepared before the
 * click that opens them, because the click returns only after the window has closed. The tests
 * then compare the chosen names, the last message shown and the requests sent.
 */
#include "graphics/qz_gview/qz_select_job_and_step.h"
#include "support/modal.h"
#include "support/printers.h"
#include "support/test_host.h"

#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class JobPicker : public testing::Test
{
protected:
    void click(const char* button) { picker.findChild<QToolButton*>(button)->click(); }
    void typeJob(const QString& name) { picker.findChild<QLineEdit*>("lineEdit_Job")->setText(name); }

    /// A name that is not in the list accepts it with nothing chosen.
    void willChoose(const QString& name)
    {
        // The name is captured by value because the answer runs later, when willChoose() has
        // already returned.
        user.answer([name](QDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>();
            list->clearSelection();
            for (QListWidgetItem* item : list->findItems(name, Qt::MatchExactly))
                item->setSelected(true);
            dialog.accept();
        });
    }

    Testing::TestHost host;
    Testing::ModalUser user;
    SelectJobAndStepDialog picker;
};

TEST_F(JobPicker, OffersTheHostsJobsAndTheChosenOnesSteps)
{
    host.addJob("demo");
    host.addJob("other");
    willChoose("other");
    click("toolButton_Job");
    willChoose("pcb");
    click("toolButton_Step");
    // A cancelled list changes nothing and says nothing.
    click("toolButton_Step");
    picker.accept();

    EXPECT_EQ(picker.job(), "other");
    EXPECT_EQ(picker.step(), "pcb");
    EXPECT_EQ(user.last().title, "Select Step...");
    // Only the first three requests are compared, since the second click on the step button sends
    // more. They list the jobs, confirm the chosen one and list its steps.
    EXPECT_EQ(host.sent().mid(0, 3),
              (QStringList{"entity_exist,type=job,name=*,parent_job=,parent_step=,op=list",
                           "entity_exist,type=job,name=other,parent_job=,parent_step=,op=yesno",
                           "entity_exist,type=step,name=*,parent_job=other,parent_step=,op=list"}));
}

TEST_F(JobPicker, SaysWhenThereIsNothingToChoose)
{
    // There is no job yet, so a message appears in place of the list and no answer has to be
    // prepared.
    click("toolButton_Job");
    EXPECT_EQ(user.last().title, "No Product Models (jobs) were found.");
    click("toolButton_Step");
    EXPECT_EQ(user.last().title, "No Product Model (job) selected.");
    EXPECT_EQ(user.last().icon, QMessageBox::Critical);

    // From here on the host has a job, but one without steps.
    host.writeFile("jobs/empty.json", R"({"units": "mm", "layers": [], "steps": []})");
    typeJob("empty");
    click("toolButton_Step");
    EXPECT_EQ(user.last().text, "No steps found for the provided Prodect Model.");
    // The list does open this time. Accepting it with nothing selected ends in the same message as
    // having no jobs.
    willChoose("nothing");
    click("toolButton_Job");
    EXPECT_EQ(user.last().title, "No Product Models (jobs) were found.");
}

TEST_F(JobPicker, ATypedNameIsOneValueAndReachesNoOtherFile)
{
    host.addJob();
    // The last three would lead to demo if a separator or a path inside the typed text were given
    // a meaning.
    for (const char* name : {"nojob", "x;name=demo", "x,name=demo", "../jobs/demo"}) {
        host.clearSent();
        typeJob(name);
        click("toolButton_Step");
        EXPECT_EQ(user.last().title, "Selected Product Model (job) doesn't exist.") << name;
        // One request means that the dialog stopped after asking whether the job exists and never
        // asked for its steps.
        EXPECT_EQ(host.sent().size(), 1) << name;
    }
    // One window for each name, so no list was opened.
    EXPECT_EQ(user.seen().size(), 4);
}

} // namespace
