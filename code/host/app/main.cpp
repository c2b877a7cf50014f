/*
 * Starts the host: it reads the options, creates a Qt application with or without windows, loads
 * the module and runs the lines in order. The first line that fails ends the run. Otherwise the
 * exit code tells whether failures were logged, and open windows keep the process alive until they
 * are closed.
 */
#include "app/exit_code.h"
#include "app/options.h"
#include "app/windows.h"
#include "interpreter/interpreter.h"
#include "system/environment.h"
#include "system/log.h"

#include <quemora/gen_folders.h>

#include <QFile>
#include <QLibrary>
#include <QScopeGuard>

#include <csignal>
#include <memory>
#include <span>

using namespace Quemora;

namespace {

// Gives the status of the module's own entry function, or a failure when the library or the
// function cannot be found.
int loadModule()
{
    constexpr int moduleNumber = 1;

    QLibrary library(QString::fromUtf8(gen__quemora_get_epath()) + "/libtilvane.so");
    const auto entry = reinterpret_cast<int (*)(int)>(library.resolve("tilvane__interface_add_lmc"));
    return entry ? entry(moduleNumber) : fail(library.errorString());
}

// The trace callback keeps a reference to the file, so the file must outlive the trace.
int traceTo(QFile& file)
{
    const auto cannotWrite = [&file] { return fail("The trace cannot be written: " + file.errorString()); };
    const bool open =
        file.fileName() == "-" ? file.open(stdout, QIODevice::WriteOnly) : file.open(QIODevice::WriteOnly);
    if (!open)
        return fail(file.fileName() + ": cannot be written: " + file.errorString());
    // Flushes after each line, so that a full disk shows at the line that met it and the trace is
    // complete up to a crash.
    setTrace([&file, cannotWrite](const QString& line) {
        return file.write(line.toUtf8() + '\n') < 0 || !file.flush() ? cannotWrite() : 0;
    });
    return 0;
}

ExitCode run(const Options& options)
{
    QFile trace(options.traceFile);
    // Declared after the file and therefore destroyed before it, which detaches the callback on
    // each way out while the file still exists.
    const auto endTrace = qScopeGuard([] { setTrace({}); });
    if (loadModule() != 0 || (!options.traceFile.isEmpty() && traceTo(trace) != 0))
        return CannotStart;

    for (const auto& [text, place] : options.lines) {
        if (runLine(text) == 0)
            continue;
        // Lines from -c have no place, so this message appears for scripts only.
        if (!place.isEmpty())
            fail(place + ": the script stops at this line");
        return LineFailed;
    }
    // Taken before the event loop, so failures logged while windows are open do not change the
    // exit code.
    const ExitCode code = loggedFailures() > 0 ? FailureLogged : Success;
    if (options.windows)
        runWhileWindowsAreOpen();
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    // A write beyond the file size limit is then a failure that is reported, like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);

    useUtf8AndDecimalPoint();
    QStringList arguments;
    for (const char* argument : std::span(argv, argc))
        arguments.append(QString::fromUtf8(argument));
    const std::optional<Options> options = readOptions(arguments);
    if (!options)
        return CannotStart;

    // Qt is shown none of the arguments, since a line could look like one of its options.
    int qtArgumentCount = 1;
    // Qt keeps a reference to the count, which is why it is a variable that lives as long as the
    // application.
    const auto application = options->windows ? createWindowsApplication(qtArgumentCount, argv)
                                              : std::make_unique<QCoreApplication>(qtArgumentCount, argv);
    // Repeated because the constructor of a Qt application sets the locale from the environment
    // again.
    useUtf8AndDecimalPoint();
    setWindowsOff(!options->windows);
    setRootFolder(options->root);

    const ExitCode code = run(*options);
    if (options->windows)
        deleteWindows();
    return code;
}
