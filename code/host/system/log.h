#pragma once

#include <QString>

namespace Quemora {

/// Logs an "ERROR" line and gives the status 1, for `return fail(...)`.
int fail(const QString& message);

/// How many failures have been logged since the process began.
int loggedFailures();

} // namespace Quemora
