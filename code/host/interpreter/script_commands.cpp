#include "database/job_lock.h"
#include "interpreter/host_command.h"
#include "system/environment.h"

#include <QDir>
#include <QProcess>

#include <cstdio>

namespace Quemora {
namespace {

constexpr ArgumentRule scriptRules[] = {
    {"dirmode", "global|local"},       {"name"},
    ArgumentRule("params").optional(), ArgumentRule("env1").optional(),
    ArgumentRule("env2").optional(),   ArgumentRule("env3").optional(),
};

QString scriptPath(const Line& line)
{
    if (line.value("dirmode") == "global")
        return rootFolder() + "/sys/scripts/" + line.value("name");
    return QDir(userFolder() + "/scripts").filePath(line.value("name"));
}

int runScript(const Call& call)
{
    const Line& line = call.line;
    if (line.value("name").isEmpty())
        return line.refuse("no script is named");
    if (line.value("dirmode") == "global" && rootFolder().isEmpty())
        return line.refuse("there is no root to find a global script in");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    markAsWaitedFor(environment);
    for (const auto& [key, value] : line.arguments) {
        if (!key.startsWith("env"))
            continue;
        if (value.indexOf('=') < 1)
            return line.refuse(QStringLiteral("%1=\"%2\" is not NAME=value").arg(key, value));
        environment.insert(value.section('=', 0, 0), value.section('=', 1));
    }

    // What the script prints joins the log, since standard output may be the trace.
    QProcess script;
    script.setProcessEnvironment(environment);
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.setStandardInputFile(QProcess::nullDevice());
    QObject::connect(&script, &QProcess::readyRead, [&script] {
        const QByteArray output = script.readAll();
        std::fwrite(output.constData(), 1, output.size(), stderr);
    });

    const QString path = scriptPath(line);
    script.start(path, QProcess::splitCommand(line.value("params")));
    if (!script.waitForStarted(-1))
        return line.refuse(path + " cannot be started: " + script.errorString());
    script.waitForFinished(-1);
    if (script.exitStatus() != QProcess::NormalExit)
        return line.refuse(path + " was ended by a signal");

    call.reply.status = script.exitCode();
    if (call.reply.status != 0)
        line.refuse(path + " ended with the exit code " + QString::number(call.reply.status));
    return 0;
}

constexpr HostCommand commands[] = {{"script_run", CommandScope::Host, scriptRules, runScript}};

} // namespace

std::span<const HostCommand> scriptCommands()
{
    return commands;
}

} // namespace Quemora
