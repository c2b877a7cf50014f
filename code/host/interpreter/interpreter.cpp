#include "interpreter/interpreter.h"

#include "interpreter/host_command.h"
#include "interpreter/module_commands.h"
#include "system/log.h"
#include "system/progress.h"

#include <quemora/line_mode_runner.h>

#include <QHash>
#include <QScopedValueRollback>

namespace Quemora {
namespace {

/// What the sender of a command has chosen in place of the host's own settings.
struct Sender
{
    int group = -1;
    UnitsEnum units = UnitsEnum::None;
};

Trace currentTrace;
bool insideLine = false;

const HostCommand* findHostCommand(const QString& name)
{
    static const auto byName = [] {
        QHash<QString, const HostCommand*> commands;
        for (const auto table : {groupCommands(), selectionCommands(), editCommands(), scriptCommands()}) {
            for (const HostCommand& command : table)
                commands.insert(command.name, &command);
        }
        return commands;
    }();
    return byName.value(name);
}

int runHostCommand(const HostCommand& command, const Line& line, const Sender& sender, Reply& reply)
{
    Call call{line, reply};
    if (command.scope == CommandScope::Group) {
        call.group = EditorGroups::instance().find(sender.group);
        call.job = call.group ? JobStore::instance().job(call.group->step.job) : nullptr;
        if (!call.job)
            return 1;
        if (sender.units == UnitsEnum::None)
            call.units = call.group->units.value_or(call.job->units);
        else
            call.units = QuemoraGenerics::Units::isMetric(sender.units) ? UnitsEnum::Mm : UnitsEnum::Inch;
    }
    const int status = checkArguments(line, command.rules, call.units == UnitsEnum::Mm);
    return status != 0 ? status : command.run(call);
}

int execute(const Line& line, const Sender& sender, Reply& reply)
{
    const gen_line_comm* moduleCommand = findModuleCommand(line.name);
    const HostCommand* hostCommand = moduleCommand ? nullptr : findHostCommand(line.name);
    if (!moduleCommand && !hostCommand)
        return fail(QStringLiteral("There is no command \"%1\"").arg(line.name));
    const auto run = [&] {
        return hostCommand ? runHostCommand(*hostCommand, line, sender, reply)
                           : runModuleCommand(*moduleCommand, line);
    };

    // What a command sends while it runs is part of the same line.
    if (insideLine)
        return run();

    const QScopedValueRollback inside(insideLine, true);
    const ProgressDisplay progress;
    JobStore::instance().beginLine(!hostCommand || hostCommand->scope != CommandScope::Query);
    const int status = run();
    const int saveStatus = JobStore::instance().endLine(status == 0);
    return status != 0 ? status : saveStatus;
}

} // namespace

int runLine(const QString& text)
{
    const std::optional<Line> line = Line::parse(text);
    Reply reply;
    const int status = line ? execute(*line, {}, reply) : 1;
    return status != 0 ? status : reply.status;
}

void setTrace(Trace trace)
{
    currentTrace = std::move(trace);
}

} // namespace Quemora

int QuemoraGenerics::LineModeCommandRunner::exec(const QString& command, const QStringList& arguments,
                                                 bool traced)
{
    using namespace Quemora;

    const std::optional<Line> line = Line::fromArguments(command, arguments);
    int status = line ? 0 : 1;
    if (line && traced && currentTrace)
        status = currentTrace(line->text());

    Reply reply;
    if (line && status == 0)
        status = execute(*line, {mEditorGroup, mUnits}, reply);
    mResponse = reply.text;
    mStatus = status != 0 ? status : reply.status;
    return status;
}
