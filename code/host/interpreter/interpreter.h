#pragma once

#include <QString>

#include <functional>

namespace Quemora {

/// Runs one line and gives its status. The jobs that it changed are saved, unless it failed.
int runLine(const QString& text);

/// Is given each command that a module sends, before it runs. A status other than 0 fails the command.
using Trace = std::function<int(const QString& line)>;
void setTrace(Trace trace);

} // namespace Quemora
