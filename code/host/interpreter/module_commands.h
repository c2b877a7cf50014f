#pragma once

#include "interpreter/line.h"

#include <quemora/gen_line.h>

namespace Quemora {

/// The command that a module registered under that name, or null.
const gen_line_comm* findModuleCommand(const QString& name);

/// Runs its handler, which reads the line through gen__line_get_vals.
int runModuleCommand(const gen_line_comm& command, const Line& line);

} // namespace Quemora
