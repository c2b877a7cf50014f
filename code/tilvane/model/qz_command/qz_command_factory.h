#pragma once

#include "model/qz_command/qz_command.h"

namespace Tilvane {

/// A command of that type with its default values; null for Null and for a code that is no type.
std::unique_ptr<Command> createCommand(CommandType type, TilvaneTemplate* parent);

/// Makes the command that the current "Command" element describes. `out` is left alone after a failure.
int createCommandFromXml(XmlHelper& xml, TilvaneTemplate* parentTemplate, std::unique_ptr<Command>& out);

} // namespace Tilvane
