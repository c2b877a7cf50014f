#include "model/qz_template/qz_batch_run.h"

#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"
#include "model/qz_template/qz_template_registry.h"

#include <quemora/dml_data.h>
#include <quemora/gen_folders.h>
#include <quemora/gen_log.h>
#include <quemora/line_mode_runner.h>

#include <QFileInfo>

#define QZ_CATALOG "tilvane_interface"

namespace Tilvane {
namespace {

int findPanelStep(TemplateRunParams& params)
{
    bool exists = false;
    QZ_TRY(dml__data_exists(dml_kind::Job, qPrintable(params.mJobName), -1, &exists, &params.mJobDID));
    if (!exists || params.mJobDID == -1) {
        logError(QStringLiteral("there is no job \"%1\"").arg(params.mJobName));
        return QZ_INTERNAL_ERROR("i_exists == (int)1 && params.mJobDID != -1");
    }
    QZ_TRY(dml__data_exists(dml_kind::Step, qPrintable(params.mPanelName), params.mJobDID, &exists,
                            &params.mPanelDID));
    if (!exists || params.mPanelDID == -1) {
        logError(QStringLiteral("job \"%1\" has no step \"%2\"").arg(params.mJobName, params.mPanelName));
        return QZ_INTERNAL_ERROR("i_exists == (int)1 && params.mPanelDID != -1");
    }
    return 0;
}

int findModel(QString& path)
{
    const QFileInfo file(path);
    if (!file.isRelative())
        return 0;

    const QString name =
        QStringLiteral("/%1/%2%3").arg(modelsFolderName, path, file.suffix() == "xml" ? "" : ".xml");
    char foundPath[gen_max_path + 1] = {};
    bool found = false;
    if (gen__quemora_get_dir(gen_dir_kind::Models, qPrintable(name), foundPath, &found) != 0 || !found) {
        gen__log_write(
            "NONE", "%s",
            qPrintable(
                QZ_TEXT(142, "Unable to locate QXM model file %1 in [USER/DC/SYS] folders.").arg(name)));
        return statusFailed;
    }
    path = QString::fromLocal8Bit(foundPath);
    return 0;
}

/// Empties or makes the report that the host's panel commands write into.
int prepareReport(int panelId)
{
    constexpr const char* name = "qzt_report";
    bool exists = false;
    int reportId = -1;
    QZ_TRY(dml__data_exists(dml_kind::Report, name, panelId, &exists, &reportId));
    if (exists)
        return QZ_LOG_FAILURE(dml__rep_clear(reportId));

    const char* const categories[] = {
        QZ_TEXT_8BIT(82, "Protruding Moats"),
        QZ_TEXT_8BIT(83, "Vcut violates defined minimal spacing"),
        QZ_TEXT_8BIT(84, "Unable to add breaktab"),
        QZ_TEXT_8BIT(85, "Panel feature inside board"),
        QZ_TEXT_8BIT(86, "Panel feature outside panel"),
        QZ_TEXT_8BIT(87, "Profile overlaps bare-board features"),
    };
    return QZ_LOG_FAILURE(
        dml__rep_create(panelId, name, "Tilvane Template Report", std::size(categories), categories));
}

/// Pushes the record at the group's present undo identifier, unless the host has none.
int pushUndo(int panelId, int group, dml_undo_kind kind, const dml_undo_record& record, int& id)
{
    id = -1;
    QZ_TRY(dml__data_undo_id(group, &id));
    return id >= 0 ? QZ_LOG_FAILURE(dml__data_undo_push(panelId, group, id, kind, &record)) : 0;
}

int runInUndoBracket(int handle, const TemplateRunParams& params)
{
    LineModeCommandRunner runner;
    int group = -1;
    QZ_TRY(openEditorGroup(params, runner, group));

    int openingId = -1;
    QZ_TRY(pushUndo(params.mPanelDID, group, dml_undo_kind::Open, {}, openingId));
    if (const int status = QZ_LOG_FAILURE(runTemplate(handle, params))) {
        QZ_LOG_FAILURE(dml__data_undo_pop(group, openingId));
        return status;
    }
    int closingId = -1;
    return pushUndo(params.mPanelDID, group, dml_undo_kind::Close, {.openingId = openingId}, closingId);
}

} // namespace

int runBatch(const QString& modelPath, const QString& jobName, const QString& panelName)
{
    TemplateRunParams params;
    params.mJobName = jobName;
    params.mPanelName = panelName;
    QZ_TRY(findPanelStep(params));

    QString path = modelPath;
    int handle = -1;
    QZ_TRY(findModel(path));
    QZ_TRY(loadTemplate(qPrintable(path), handle, UnitsEnum::Pixel));
    const QFileInfo file(path);
    params.mModelName = file.completeBaseName();
    params.mModelDir = file.path();

    QZ_TRY(prepareReport(params.mPanelDID));
    return runInUndoBracket(handle, params);
}

} // namespace Tilvane
