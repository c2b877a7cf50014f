#include "model/qz_command/qz_script_command.h"

#include "model/qz_command/qz_line_mode.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"
#include "model/qz_properties/qz_property_builder.h"

#define QZ_CATALOG "qz_command"

namespace Tilvane {
namespace {

constexpr OptionSet<3> locations{"scriptLocation",
                                 {
                                     {"Any Directory", "local"},
                                     {"$QUEMORA_DIR/sys/scripts", "global"},
                                     {"$QUEMORA_HOME/.kelgan/scripts", "local"},
                                 }};

} // namespace

RunScriptCommand::RunScriptCommand(TilvaneTemplate* parent)
    : Copyable(parent, CommandType::RunScript)
{}

RunScriptCommand::RunScriptCommand(ScriptLocation location, const QString& path)
    : Copyable(nullptr, CommandType::RunScript)
    , mValues{.scriptPath = path, .scriptLocation = location}
{}

int RunScriptCommand::run(const TemplateRunParams& params, LineModeCommandRunner& runner)
{
    QZ_TRY(CommandExt::run(params, runner));
    QZ_TRY(send(runner, "get_units"));
    QZ_TRY(send(runner, "script_run",
                {
                    {"dirmode", locations.word(mValues.scriptLocation)},
                    {"name", mValues.scriptPath},
                    {"params", mValues.scriptArgs},
                    {"env1", "JOB=" + params.mJobName},
                    {"env2", "STEP=" + params.mPanelName},
                    {"env3", "QXM_MODEL_NAME=" + params.mModelName},
                }));
    return runner.status();
}

void RunScriptCommand::getProperties(QList<BaseProperty*>& list)
{
    CommandExt::getProperties(list);
    PropertyListBuilder add(list, *this);
    add.options("scriptLocation", QZ_TEXT(8111, "Script location"), mValues.scriptLocation);
    add.text("scriptPath", QZ_TEXT(8117, "Script file path"), mValues.scriptPath)
        .description(
            QZ_TEXT(8119, "Script name or full path\ne.g. my_script.csh or c:/install/scripts/my_script.pl"));
    add.text("scriptArgs", QZ_TEXT(8124, "Arguments"), mValues.scriptArgs)
        .description(
            QZ_TEXT(8126, "Script arguments\ne.g. -input_file c:/tmp/vars.ini -arg2 arg2_value ..."));
}

QStringList RunScriptCommand::getPropertyOptions(const QString& name, bool /*fullList*/) const
{
    return sameName(name, locations.property) ? locations.texts() : QStringList();
}

} // namespace Tilvane
