/*
 * Replaces or fills the panel as a whole: with the default layout, with a ready panel, with the
 * commands of a registered model, or with the outline and boards of a step that the user picks.
 * Before an old panel is removed, forgetCommands drops the rows, the copy buffer and the undo
 * records that refer to its commands. Models and steps are checked before the canvas is changed,
 * so a refused one leaves it as it was. createTemplate goes the other way and makes a model from
 * the panel.
 */
#include "graphics/qz_gshapes/qz_panel_geometry.h"
#include "graphics/qz_gshapes/qz_panel_gshape.h"
#include "graphics/qz_gview/qz_entity_rows.h"
#include "graphics/qz_gview/qz_gview.h"
#include "graphics/qz_gview/qz_panel_layouts.h"
#include "graphics/qz_gview/qz_select_job_and_step.h"
#include "model/qz_command/qz_odb2panel.h"
#include "model/qz_command/qz_profile_command.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_template/qz_template_registry.h"

#include <QMessageBox>

#include <limits>

using namespace Tilvane;

namespace {

QString tooManyBoardsText(const QString& subject, int numX, int numY)
{
    return MainGraphicsView::tr("%1 has %2 x %3 boards. The editor can show at most %4.")
        .arg(subject, QString::number(numX), QString::number(numY), QString::number(maxBoards));
}

int checkBoardCount(const CommandList& commands)
{
    // The commands are only read here, so a refused model keeps them. The first one over the limit
    // ends the check.
    for (const auto& command : commands) {
        const auto* boards = dynamic_cast<const SimpleSnRCommand*>(command.get());
        if (boards && hasTooManyBoards(boards->numX(), boards->numY()))
            return logError(
                tooManyBoardsText(MainGraphicsView::tr("The model"), boards->numX(), boards->numY()));
    }
    return 0;
}

QString stepSubject(const QString& job, const QString& step)
{
    return MainGraphicsView::tr("The step \"%1\" of the Product Model \"%2\"").arg(step, job);
}

/// After any failure the reader has a message for the user.
int readStep(ODB2Panel& reader, const QString& job, const QString& step)
{
    const int status = QZ_LOG_FAILURE(reader.open(job, step));
    const QString subject = stepSubject(job, step);
    // The numbers of boards are looked at only after the step has been opened.
    if (status == 0 && hasTooManyBoards(reader.numX(), reader.numY())) {
        reader.setMessage(MainGraphicsView::tr("Panel with too many boards"),
                          tooManyBoardsText(subject, reader.numX(), reader.numY()));
        return logError(reader.messageText());
    }
    // A text that the reader has set itself is kept, as it may tell more than this general one.
    if (status != 0 && reader.messageText().isEmpty())
        reader.setMessage(MainGraphicsView::tr("Unable to open the step"),
                          MainGraphicsView::tr("%1 could not be opened.").arg(subject));
    return status;
}

/// Only the panel that is made around a bare board can outgrow the host's lengths.
int refuseLargePanel(ODB2Panel& reader, const QString& job, const QString& step, UnitsEnum units)
{
    const ShapeRect board = reader.nestedStepProfile().boundingRect();
    const auto length = [units](double pixels) {
        return QString::number(Units::pixels2Units(pixels, units));
    };
    // The limit is the largest int, taken as pixels like the sides of the board and converted by
    // the same function, so all three numbers are in the units that %4 names in both places.
    reader.setMessage(
        MainGraphicsView::tr("Panel too large"),
        MainGraphicsView::tr("%1 is a board of %2 x %3 %4. A panel of 2 x 2 around it would be "
                             "wider or higher than %5 %4, the longest length that the host holds.")
            .arg(stepSubject(job, step), length(board.width), length(board.height), Units::enum2Name(units),
                 length(std::numeric_limits<int>::max())));
    return logError(reader.messageText());
}

} // namespace

void MainGraphicsView::clearSceneItemsTree()
{
    mRows->clear();
}

void MainGraphicsView::forgetCommands()
{
    // Must run before the commands are deleted, or the rows, the undo records and the copy buffer
    // would be left with pointers to them.
    endReferenceEditing();
    clearPropertyEditor();
    clearSceneItemsTree();
    mCopyBuffer.clear();
    clearUndo();
}

void MainGraphicsView::resetView()
{
    forgetCommands();
    deleteItems();
    // With the old panel gone, executeAction takes its path for a new one: default outline,
    // display units, one board and no undo record.
    QZ_LOG_FAILURE(
        executeAction(static_cast<int>(ActionId::PanelLayout), static_cast<int>(Layout::OneByOne)));
}

void MainGraphicsView::setPanelItem(std::unique_ptr<PanelGShape> panel)
{
    // Null leaves the present panel, its rows and its undo records alone.
    if (!panel)
        return;
    forgetCommands();
    discardItem(GShape::findByClassType(ClassType::Panel, mScene).value(0));
    panel->setBrush(QColor(0, 128, 0));
    // The rows were cleared above, so the commands that the panel brings along get theirs here.
    for (Command* command : panel->placedCommands())
        mRows->addCommandTreeItem(*command);
    mScene->addItem(panel.release());
}

int MainGraphicsView::loadTemplate(int index)
{
    // This has to come before resetView, which gives up the present panel, and before the commands
    // are taken out of the registry.
    QZ_TRY(checkBoardCount(templateCommands(index)));
    resetView();
    PanelGShape* panel = getPanelItem();
    QZ_REQUIRE_AS(panel, "((ullong)(panelItem) > 1000)");

    // The index goes up for each command, even for one that the panel does not place, so the third
    // command of the model is always passed with 2. The panel is called directly, not through the
    // canvas's addCommand, so loading selects nothing and leaves no undo records.
    for (int modelIndex = 0; std::unique_ptr<Command> & command : takeTemplateCommands(index)) {
        // A file may give a profile by its numbers alone.
        if (auto* profile = dynamic_cast<SetProfileCommand*>(command.get());
            profile && profile->isOutlineEmpty())
            profile->update();
        if (Command* placed = panel->addCommand(std::move(command), modelIndex++))
            mRows->addCommandTreeItem(*placed);
    }
    return 0;
}

std::unique_ptr<TilvaneTemplate> MainGraphicsView::createTemplate() const
{
    const PanelGShape* panel = getPanelItem();
    std::unique_ptr<TilvaneTemplate> model = panel ? panel->createTemplate() : nullptr;
    // The model gets the display units of the canvas, which need not be those of the panel.
    if (model)
        model->setUnits(mDisplayUnits);
    return model;
}

int MainGraphicsView::createPanelFromStep(PanelGShape* panel)
{
    SelectJobAndStepDialog picker;
    if (picker.exec() != QDialog::Accepted)
        return 0;

    ODB2Panel reader;
    std::optional<StepLayout> layout;
    int status = readStep(reader, picker.job(), picker.step());
    if (status == 0) {
        layout = layoutOfStep(reader, gridPixels(), mDisplayUnits);
        if (!layout)
            status = refuseLargePanel(reader, picker.job(), picker.step(), mDisplayUnits);
    }
    // Nothing on the canvas has changed yet, so both kinds of failure can just show the reader's
    // message and leave.
    if (status != 0) {
        QMessageBox::information(this, reader.messageTitle(), reader.messageText());
        return status;
    }

    if (panel) {
        // One record, made before either changes, stands for the new outline and the new boards
        // together.
        pushUndo(panel->createUndoData(UndoOperation::PanelChange));
        // The outline is replaced in a copy of the profile, so its other values are carried over.
        SetProfileCommand profile = panel->profile();
        profile.setOutline(layout->outline);
        panel->setProfile(profile);
    } else {
        panel = new PanelGShape(&layout->outline);
        panel->setUnits(mDisplayUnits);
        mScene->addItem(panel);
    }
    panel->setStepAndRepeat(layout->boards);
    // The signal is also sent when an existing panel has only been given a new outline and boards.
    emit newPanelCreated();
    zoomHome();
    return 0;
}
