#include "model/qz_command/qz_odb2panel.h"

#include "model/qz_command/qz_line_mode.h"
#include "model/qz_gen/qz_host_memory.h"
#include "model/qz_gen/qz_length.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"

#include <quemora/dml_data.h>
#include <quemora/mat_transform.h>

#define QZ_CATALOG "qz_command"

namespace Tilvane {
namespace {

bool hasArea(const mat_limits& limits)
{
    return (double(limits.xmax) - limits.xmin) * (double(limits.ymax) - limits.ymin) > 0;
}

bool isTurned(const dml_sr_entry& line)
{
    return line.rotation > 0 || (line.rotation == mat_free_rotation && std::abs(line.angle) >= 1e-6);
}

Polygon profileOf(int stepId, const mat_transform* transform)
{
    if (stepId == -1)
        return {};
    mat_cont_ptr contour;
    bool found = false;
    const int status =
        QZ_LOG_FAILURE(dml__stp_prf_get_poly_no_simplify(stepId, transform, inOut(contour), &found));
    return status == 0 && found ? Polygon::fromContour(contour.get()) : Polygon();
}

} // namespace

int ODB2Panel::open(const QString& jobName, const QString& stepName)
{
    *this = ODB2Panel();
    LineModeCommandRunner runner;
    QZ_TRY(send(runner, "open_job", {{"job", jobName}}));

    bool exists = false;
    int jobId = -1;
    int stepId = -1;
    QZ_TRY(dml__data_exists(dml_kind::Job, qPrintable(jobName), -1, &exists, &jobId));
    QZ_REQUIRE_AS(exists && jobId != -1, "exists && job_id != -1");
    QZ_TRY(dml__data_exists(dml_kind::Step, qPrintable(stepName), jobId, &exists, &stepId));
    QZ_REQUIRE_AS(exists && stepId != -1, "exists && step_id != -1");
    return QZ_LOG_FAILURE(readStep(stepId));
}

int ODB2Panel::readStep(int stepId)
{
    const dml_sr_entry* lines = nullptr;
    int lineCount = 0;
    const dml_getv_request request{"sr", &lines, &lineCount};
    QZ_TRY(dml__data_getv(stepId, &request, 1));
    if (lineCount == 1)
        return readPanel(stepId, *lines);
    if (lineCount > 1)
        return refuse(QZ_TEXT(6721, "Panel with multiple steps"),
                      QZ_TEXT(6724, "Panel template editor is limited to import panel with single step.\n"
                                    "Please selected a different step."));

    mat_limits limits;
    QZ_TRY(dml__stp_prf_limits(stepId, &limits));
    if (!hasArea(limits))
        return refuse(QZ_TEXT(6708, "Step without profile"),
                      QZ_TEXT(6709, "Please selected a different step."));
    mBoardStepId = stepId;
    return 0;
}

int ODB2Panel::readPanel(int stepId, const dml_sr_entry& line)
{
    if (line.nx < 1 || line.ny < 1 || line.stepId == -1)
        return refuse(QZ_TEXT(6732, "Panel with no steps"),
                      QZ_TEXT(6733, "Please selected a different step."));

    mat_limits panel;
    QZ_TRY(dml__stp_prf_limits(stepId, &panel));
    if (!hasArea(panel))
        return refuse(QZ_TEXT(6740, "Step without profile"),
                      QZ_TEXT(6741, "Please selected a different step."));

    mat_limits board;
    QZ_TRY(dml__stp_prf_limits(line.stepId, &board));
    if (!hasArea(board))
        return refuse(QZ_TEXT(6755, "Step without profile in the Panel"),
                      QZ_TEXT(6756, "Please selected a different step."));

    mPanelStepId = stepId;
    mBoardStepId = line.stepId;
    if (isTurned(line)) {
        mTurn = mat_transform{.rotation = line.rotation, .angle = line.angle};
        mat__trans_limits_local2world(&board, *mTurn);
        // The editor adds the gaps to the box of the turned outline, which at a free angle can be smaller
        // than the turned box.
        if (line.rotation == mat_free_rotation)
            board = nestedStepProfile().boundingRect().limits();
    }
    mNumX = line.nx;
    mNumY = line.ny;
    mStepX = line.x;
    mStepY = line.y;
    mStepDistanceX = truncated(line.dx - (double(board.xmax) - board.xmin));
    mStepDistanceY = truncated(line.dy - (double(board.ymax) - board.ymin));
    return 0;
}

int ODB2Panel::refuse(const QString& title, const QString& text)
{
    setMessage(title, text);
    return QZ_LOG_FAILURE(statusFailed);
}

void ODB2Panel::setMessage(const QString& title, const QString& text)
{
    mMessageTitle = title;
    mMessageText = text;
}

Polygon ODB2Panel::panelProfile() const
{
    return profileOf(mPanelStepId, nullptr);
}

Polygon ODB2Panel::nestedStepProfile() const
{
    return profileOf(mBoardStepId, mTurn ? &*mTurn : nullptr);
}

} // namespace Tilvane
