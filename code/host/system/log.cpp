/*
 * Sends each log line to stderr and to every live LogCapture, and counts the failures among them.
 * Both fail and outside callers go through gen__log_write, while a failed status check adds its
 * own line and count. The count and the list of captures are shared by the whole process and have
 * no lock.
 */
#include "system/log.h"

#include "system/environment.h"

#include <quemora/gen_log.h>

#include <QApplication>

#include <cstdarg>
#include <cstdio>
#include <string_view>
#include <vector>

namespace Quemora {
namespace {

constexpr QLatin1String errorPrefix("ERROR: ", 7);

int failureCount = 0;

std::vector<LogCapture*>& captures()
{
    static std::vector<LogCapture*> active;
    return active;
}

void writeLine(const QString& line)
{
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    for (LogCapture* capture : captures())
        capture->append(line);
}

} // namespace

int fail(const QString& message)
{
    // The message goes in as an argument, so a percent sign in it is not read as a format.
    gen__log_write("ERROR", "%s", message.toUtf8().constData());
    return 1;
}

int loggedFailures()
{
    return failureCount;
}

LogCapture::LogCapture()
{
    captures().push_back(this);
}

LogCapture::~LogCapture()
{
    // Erases by value, so captures may end in any order.
    std::erase(captures(), this);
}

QString LogCapture::firstError() const
{
    for (const QString& line : mLines) {
        if (line.startsWith(errorPrefix))
            return line.mid(errorPrefix.size());
    }
    return {};
}

} // namespace Quemora

void gen__log_write(const char* severity, const char* format, ...)
{
    va_list values;
    va_start(values, format);
    QString message = QString::vasprintf(format, values);
    va_end(values);
    if (message.endsWith('\n'))
        message.chop(1);

    // INTERNAL counts as a failure too, but firstError finds only lines that start with the ERROR
    // prefix. A NONE line is written without a prefix.
    const std::string_view level = severity;
    if (level == "ERROR" || level == "INTERNAL")
        ++Quemora::failureCount;
    Quemora::writeLine(level == "NONE" ? message : QLatin1String(severity) + ": " + message);
}

void gen__log_status_check(const char* sourcePath, int line)
{
    ++Quemora::failureCount;
    const QString file = QString::fromUtf8(sourcePath).section('/', -1);
    Quemora::writeLine(QStringLiteral("    failed at %1 %2").arg(file, QString::number(line)));
}

void gen__err_sound()
{
    if (!Quemora::windowsOff())
        QApplication::beep();
}
