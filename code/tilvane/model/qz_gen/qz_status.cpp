/*
 * Writes failures to the host's log and hands back a status, so that a caller can log and return
 * in one expression.
 */
#include "model/qz_gen/qz_status.h"

#include <quemora/gen_log.h>

namespace Tilvane {

int logFailure(int status, const char* file, int line)
{
    if (status != 0)
        gen__log_status_check(file, line);
    return status;
}

int logInternalError(const char* text, const char* file, int line)
{
    // Only the last part of the path is logged: model/qz_gen/a.cpp gives a.cpp.
    const QByteArray fileName = QByteArray(file).split('/').constLast();
    gen__log_write("INTERNAL", "(%s) at %s %d\n", text, fileName.constData(), line);
    gen__err_sound();
    return statusFailed;
}

int logError(const QString& message)
{
    // The message goes in as an argument, so a percent sign in it is not taken for a format.
    gen__log_write("ERROR", "%s", message.toLocal8Bit().constData());
    return statusFailed;
}

} // namespace Tilvane
