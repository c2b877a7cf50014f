#pragma once

#include <QString>

namespace Tilvane {

/// Runs a model file against a panel step, as one step of the host's undo. A relative path is the name of a
/// model in the host's model folders.
int runBatch(const QString& modelPath, const QString& jobName, const QString& panelName);

} // namespace Tilvane
