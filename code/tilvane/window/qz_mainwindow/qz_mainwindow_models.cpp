// Starting, opening and saving the window's model.

#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"
#include "model/qz_template/qz_template.h"
#include "model/qz_template/qz_template_registry.h"
#include "ui_qz_mainwindow.h"
#include "window/qz_mainwindow/qz_mainwindow.h"

#include <quemora/ext_file_dialog.h>
#include <quemora/gen_folders.h>
#include <quemora/gen_log.h>

#include <QMessageBox>

#define QZ_CATALOG "qz_mainwindow"

using namespace Tilvane;

namespace {

constexpr const char* modelSuffix = ".xml";
// loadModel puts this into the Layers dock, in place of the filter that was set for the previous
// model.
constexpr const char* everySideFilter = "side=top|bottom|inner|none";

/// Runs the operation. When it fails, shows the message with the reason that it logged.
int reportingFailure(QWidget* parent, const QString& message, const std::function<int()>& operation)
{
    // Must exist before the operation runs, because firstError takes the reason from what is
    // logged meanwhile.
    const Quemora::LogCapture log;
    const int status = operation();
    if (status != 0) {
        // With no logged reason the text would end in a line break, which trimmed removes.
        QMessageBox box(QMessageBox::Information, parent->windowTitle(),
                        (message + '\n' + log.firstError()).trimmed(), QMessageBox::Ok, parent);
        // The path and the logged reason are arbitrary text, and by default the box would guess
        // whether they are markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    return status;
}

// No is the default button, so a hasty Enter keeps the existing file.
bool mayReplace(QWidget* parent, const QString& title, const QString& path)
{
    const QString question =
        QZ_TEXT(460, "%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName());
    return QMessageBox::warning(parent, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

} // namespace

int TilvanerMainWindow::loadModel(const QString& path)
{
    // Any two files that do not exist compare equal.
    if (const QFileInfo file(path); file.exists() && file == QFileInfo(mModelPath))
        return 0;

    int handle = -1;
    // The two calls that can fail come before the path, title, filter and undo list change, so an
    // early return leaves those as they were.
    QZ_TRY(loadTemplate(qPrintable(path), handle, canvas().units()));
    QZ_TRY(canvas().loadTemplate(handle));

    newPanelCreated_Callback();
    setModelPath(path);
    refreshView();
    setLayerFilterText(everySideFilter);
    mUi->treeWidget_Entities->clearSelection();
    // The recorded steps belong to the previous model and must not be undone on this one.
    canvas().clearUndo();
    canvas().setFocus();
    return 0;
}

int TilvanerMainWindow::newModel(const QString& path)
{
    // The path is only recorded and shown in the title; no file is read or created here.
    setModelPath(path);
    canvas().resetView();
    refreshView();
    return 0;
}

QString TilvanerMainWindow::windowTitleText()
{
    return QZ_TEXT(438, "Orvanel");
}

void TilvanerMainWindow::setModelPath(const QString& path)
{
    mModelPath = path;
    // Passing both values in one arg call keeps a "%1" or "%2" inside the path from being
    // replaced.
    setWindowTitle(QStringLiteral("%1: %2").arg(windowTitleText(), path));
}

int TilvanerMainWindow::openModel()
{
    QmExtFileDialog dialog(this, modelsFolderName, false);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    QZ_TRY(setupModelFileDialog(dialog));
    // Cancelling is no failure, so it returns 0 and nothing is reported.
    if (dialog.exec() != QDialog::Accepted)
        return 0;

    const QString path = dialog.selectedFiles().value(0);
    return reportingFailure(this, QZ_TEXT(445, "Unable to open %1").arg(path),
                            [&] { return loadModel(path); });
}

// Asks for a path each time, even for a model that already has one, and leaves the writing to
// writeModel.
int TilvanerMainWindow::saveModel()
{
    // Moving the focus commits a value that is being typed, which belongs in the file.
    canvas().setFocus();

    QmExtFileDialog dialog(this, modelsFolderName, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QZ_TRY(setupModelFileDialog(dialog));
    // Has to follow setupModelFileDialog, which sets the title used for opening.
    dialog.setWindowTitle(QZ_TEXT(452, "Save QXM model file..."));

    QString path;
    for (bool taken = false; !taken;) {
        if (dialog.exec() != QDialog::Accepted)
            return 0;
        const QString typed = dialog.selectedFiles().value(0);
        // "panel" becomes "panel.xml". The comparison is case-sensitive, so "panel.XML" becomes
        // "panel.XML.xml".
        path = typed.endsWith(modelSuffix) ? typed : typed + modelSuffix;
        // The dialog has only asked about the name as it was typed. After No, another name may be given, as
        // after No to the dialog's own question.
        taken = path == typed || !QFileInfo::exists(path) || mayReplace(this, dialog.windowTitle(), path);
        // Offers the name again as the user typed it, without the added suffix.
        if (!taken)
            dialog.selectFile(typed);
    }
    return reportingFailure(this, QZ_TEXT(470, "Unable to save %1").arg(path),
                            [&] { return writeModel(path); });
}

int TilvanerMainWindow::writeModel(const QString& path)
{
    const std::unique_ptr<TilvaneTemplate> model = canvas().createTemplate();
    QZ_REQUIRE_AS(model, "tempQXMModel != 0");
    QZ_TRY(model->writeToFile(qPrintable(path), canvas().units()));
    // Only a successful write gets here, so after a failure the window keeps its former path and
    // title.
    setModelPath(path);
    return 0;
}

int TilvanerMainWindow::setupModelFileDialog(QFileDialog& dialog) const
{
    dialog.setNameFilters({QStringLiteral("%1 (*.xml)").arg(QZ_TEXT(510, "QXM model files")),
                           QStringLiteral("%1 (*)").arg(QZ_TEXT(511, "All files"))});
    dialog.setWindowTitle(QZ_TEXT(540, "Select QXM model file..."));

    // A model with a real path starts the dialog in its folder. If that file is gone, the dialog
    // keeps its own folder and the search below is skipped.
    if (!mModelPath.isEmpty() && mModelPath != unsavedModelPath) {
        if (const QFileInfo file(mModelPath); file.exists())
            dialog.setDirectory(file.absolutePath());
        return 0;
    }
    // The user's folder goes before the one in the settings, and the first found wins. If neither
    // exists, the dialog's folder stays.
    for (const gen_dir_kind kind : {gen_dir_kind::User, gen_dir_kind::Settings}) {
        char folder[gen_max_path + 1];
        bool found = false;
        QZ_TRY(gen__quemora_get_dir(kind, modelsFolderName, folder, &found));
        if (found) {
            dialog.setDirectory(QString::fromLocal8Bit(folder));
            break;
        }
    }
    return 0;
}
