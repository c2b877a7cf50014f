#include "model/qz_template/qz_template_registry.h"

#include "model/qz_command/qz_command_factory.h"
#include "model/qz_command/qz_line_mode.h"
#include "model/qz_gen/qz_status.h"

namespace Tilvane {
namespace {

constexpr const char* noModel = "((ullong)(qzt) > 1000)";
constexpr const char* noReply = "lmcRunner.response().isEmpty() == false";

std::vector<std::unique_ptr<TilvaneTemplate>> templateRegistry;

int registerTemplate(std::unique_ptr<TilvaneTemplate> model)
{
    templateRegistry.push_back(std::move(model));
    return static_cast<int>(templateRegistry.size()) - 1;
}

TilvaneTemplate* registered(int handle)
{
    return handle >= 0 && handle < std::ssize(templateRegistry) ? templateRegistry[handle].get() : nullptr;
}

} // namespace

int loadTemplate(const char* path, int& handle, UnitsEnum units)
{
    auto model = std::make_unique<TilvaneTemplate>();
    QZ_TRY(model->readFromFile(path, units));
    handle = registerTemplate(std::move(model));
    return 0;
}

int saveTemplate(int handle, const char* path, UnitsEnum units)
{
    TilvaneTemplate* model = registered(handle);
    QZ_REQUIRE_AS(model, noModel);
    return QZ_LOG_FAILURE(model->writeToFile(path, units));
}

int buildTestTemplate(int& handle)
{
    using enum CommandType;
    auto model = std::make_unique<TilvaneTemplate>();
    for (const CommandType type : {CreateMoat, AddVCuts, AddBreakTab, AddFeature, PatternFill, RoundCorners})
        model->addCommand(createCommand(type, model.get()));
    handle = registerTemplate(std::move(model));
    return 0;
}

const CommandList& templateCommands(int handle)
{
    static const CommandList none;
    const TilvaneTemplate* model = registered(handle);
    return model ? model->commands() : none;
}

CommandList takeTemplateCommands(int handle)
{
    TilvaneTemplate* model = registered(handle);
    return model ? model->takeCommands() : CommandList();
}

int openEditorGroup(const TemplateRunParams& params, LineModeCommandRunner& runner, int& group)
{
    QZ_TRY(send(runner, "editor_group",
                {{"job", params.mJobName}, {"is_step", true}, {"name", params.mPanelName}}));
    QZ_REQUIRE_AS(!runner.response().isEmpty(), noReply);
    bool isNumber = false;
    group = runner.response().toInt(&isNumber);
    QZ_REQUIRE_AS(isNumber && group >= 0, "edt_num >= 0");
    runner.setEditorGroup(group);
    return 0;
}

int runTemplate(int handle, const TemplateRunParams& params)
{
    TilvaneTemplate* model = registered(handle);
    QZ_REQUIRE_AS(model, noModel);

    LineModeCommandRunner runner;
    int group = -1;
    QZ_TRY(openEditorGroup(params, runner, group));
    QZ_TRY(send(runner, "set_group", {{"group", runner.response()}}));

    UnitsEnum hostUnits;
    QZ_TRY(queryHostUnits(runner, hostUnits));
    QZ_REQUIRE_AS(!runner.response().isEmpty(), noReply);
    runner.setUnits(hostUnits);
    return QZ_LOG_FAILURE(model->run(params, runner));
}

} // namespace Tilvane
