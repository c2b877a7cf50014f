#pragma once

#include "model/qz_template/qz_template.h"

// The models that the module has loaded or built. Each is kept until the module is unloaded, and is known
// by its index, its handle. Paths are local 8-bit text.

namespace Tilvane {

/// Nothing is registered after a failure.
int loadTemplate(const char* path, int& handle, UnitsEnum units);
int saveTemplate(int handle, const char* path, UnitsEnum units);
/// A model with a default command of six types.
int buildTestTemplate(int& handle);

/// Both are empty for a handle that names no model.
const CommandList& templateCommands(int handle);
/// Hands the commands over and leaves the model empty.
CommandList takeTemplateCommands(int handle);

/// Selects the panel step's editor group and runs the model in it.
int runTemplate(int handle, const TemplateRunParams& params);
/// Asks the host for the editor group of the panel step, and makes it the runner's.
int openEditorGroup(const TemplateRunParams& params, LineModeCommandRunner& runner, int& group);

} // namespace Tilvane
