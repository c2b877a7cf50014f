#include "interpreter/module_commands.h"

#include "interpreter/argument_rules.h"
#include "system/log.h"

#include <quemora/gen_memory.h>

#include <QHash>
#include <QScopeGuard>

#include <algorithm>
#include <cstring>

namespace Quemora {
namespace {

struct RunningCommand
{
    std::span<const gen_line_arg> records;
    const Line* line;
};

QHash<QString, const gen_line_comm*> registered;

/// An argument handle is an index into this.
std::vector<RunningCommand> running;

int checkValue(const Line& line, const gen_line_arg& record, const QByteArray& value)
{
    const auto refuse = [&](const QString& problem) {
        return line.refuse(QStringLiteral("%1=\"%2\" %3").arg(record.name, value.constData(), problem));
    };
    if (value.size() > record.maxLength)
        return refuse(QStringLiteral("is longer than %1 bytes").arg(record.maxLength));
    if (value.contains('\0'))
        return refuse("is followed by a null character");
    if (record.allowedCharacters
        && std::strspn(value.constData(), record.allowedCharacters) != std::size_t(value.size()))
        return refuse(
            QStringLiteral("holds a character that is not one of %1").arg(record.allowedCharacters));
    return 0;
}

} // namespace

const gen_line_comm* findModuleCommand(const QString& name)
{
    return registered.value(name);
}

int runModuleCommand(const gen_line_comm& command, const Line& line)
{
    const std::span records(command.arguments, command.argumentCount);
    std::vector<ArgumentRule> rules;
    rules.reserve(records.size());
    for (const gen_line_arg& record : records)
        rules.push_back(ArgumentRule(record.name).optional());
    if (const int status = checkArguments(line, rules))
        return status;

    running.push_back({records, &line});
    const auto finish = qScopeGuard([] { running.pop_back(); });
    return command.handler(static_cast<int>(running.size()) - 1);
}

} // namespace Quemora

using namespace Quemora;

int gen__line_add_comms(const gen_line_comm* commands, int count, int module)
{
    for (const gen_line_comm& command : std::span(commands, count)) {
        if (!command.name || !command.handler)
            return fail(QStringLiteral("A command of the module %1 has no name or no handler").arg(module));
        registered.insert(command.name, &command);
    }
    return 0;
}

int gen__line_get_vals(int argumentHandle, const gen_line_val* values, int count, int /*flags*/)
{
    if (std::size_t(argumentHandle) >= running.size())
        return fail(QStringLiteral("No command is running with the argument handle %1").arg(argumentHandle));
    const auto [records, line] = running[argumentHandle];

    for (const gen_line_val& wanted : std::span(values, count)) {
        const auto record = std::ranges::find_if(records, [&](const gen_line_arg& candidate) {
            return qstrcmp(candidate.name, wanted.name) == 0;
        });
        if (record == records.end())
            return line->refuse(QStringLiteral("there is no argument \"%1\"").arg(wanted.name));
        const QString* given = line->find(wanted.name);
        const QByteArray value = given ? given->toUtf8() : QByteArray(record->defaultValue);
        if (const int status = checkValue(*line, *record, value))
            return status;
        *wanted.value = gen__str_dup_fn(value.constData());
    }
    return 0;
}
