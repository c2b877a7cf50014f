/*
 * Lets the user type or pick a job and a step, asking the host when a button is clicked. Both
 * buttons take the same path: queryEntities gets the reply, and chooseName shows its names in a
 * list and writes the pick into the text field. Steps are listed only after the host has confirmed
 * the job. accept copies the fields out, so job() and step() change only then.
 */
#include "graphics/qz_gview/qz_select_job_and_step.h"

#include "model/qz_command/qz_line_mode.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"
#include "ui_qz_select_job_and_step.h"

#include <quemora/list_filter_dialog.h>

#include <QMessageBox>

#define QZ_CATALOG "qz_gview"

using namespace Tilvane;

namespace {

/// The host's reply; nothing after a failure, which is logged.
std::optional<QString> queryEntities(const char* type, const QString& name, const QString& parentJob,
                                     const char* operation)
{
    LineModeCommandRunner runner;
    const Arguments arguments = {
        {"type", type}, {"name", name}, {"parent_job", parentJob}, {"parent_step", ""}, {"op", operation},
    };
    if (QZ_LOG_FAILURE(send(runner, "entity_exist", arguments)) != 0)
        return std::nullopt;
    return runner.response();
}

} // namespace

SelectJobAndStepDialog::SelectJobAndStepDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , mUi(std::make_unique<Ui::SelectJobAndStepUI>())
{
    // setupUi also connects the clicked slots by their names, so a renamed slot or button loses
    // its connection without a compile error.
    mUi->setupUi(this);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it.
SelectJobAndStepDialog::~SelectJobAndStepDialog() = default;

void SelectJobAndStepDialog::accept()
{
    mJob = mUi->lineEdit_Job->text();
    mStep = mUi->lineEdit_Step->text();
    QDialog::accept();
}

void SelectJobAndStepDialog::on_toolButton_Job_clicked(bool /*checked*/)
{
    const std::optional<QString> jobs = queryEntities("job", "*", {}, "list");
    // A failed query shows no message here, as it does not mean that the host has no jobs.
    if (jobs && !chooseName(*jobs, QZ_TEXT(2736, "Select Product Model..."), *mUi->lineEdit_Job))
        QMessageBox::information(
            this, tr("No Product Models (jobs) were found."),
            tr("No Product Models (jobs) were found.\nPlease check Dorvik main window."));
}

void SelectJobAndStepDialog::on_toolButton_Step_clicked(bool /*checked*/)
{
    const QString job = mUi->lineEdit_Job->text();
    if (job.isEmpty()) {
        QMessageBox::critical(this, tr("No Product Model (job) selected."),
                              tr("No Product Model (job) selected\nPlease select one first."));
        return;
    }

    // The job may have been typed by hand, so the host is asked whether it exists.
    const std::optional<QString> exists = queryEntities("job", job, {}, "yesno");
    if (!exists)
        return;
    if (!sameName(*exists, "yes")) {
        QMessageBox::critical(
            this, tr("Selected Product Model (job) doesn't exist."),
            tr("Selected Product Model (job) doesn't exist.\nPlease select an existing Product Model."));
        return;
    }

    const std::optional<QString> steps = queryEntities("step", "*", job, "list");
    if (steps && !chooseName(*steps, QZ_TEXT(2801, "Select Step..."), *mUi->lineEdit_Step)) {
        const QString text = tr("No steps found for the provided Prodect Model.");
        QMessageBox::information(this, text, text);
    }
}

bool SelectJobAndStepDialog::chooseName(const QString& reply, const QString& title, QLineEdit& field)
{
    // A reply of "a;b;" gives two names, and an empty one gives none.
    const QStringList names = reply.split(';', Qt::SkipEmptyParts);
    if (names.isEmpty())
        return false;

    ListFilterDialog list(this, names, ListFilterDialog::SelectionMode::Single, QZ_TEXT(485, "List"),
                          QZ_TEXT(485, "&Filter:"));
    list.setWindowTitle(title);
    list.setModal(true);
    list.setFilter("*");
    // Cancelling counts as handled, so the caller does not report that nothing was found.
    if (list.exec() != Accepted)
        return true;

    const QStringList chosen = list.selectedItems();
    if (!chosen.isEmpty())
        field.setText(chosen.first());
    return !chosen.isEmpty();
}

#include "moc_qz_select_job_and_step.cpp"
