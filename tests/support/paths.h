#pragma once

#include <QString>

namespace Testing {

/// A path below the repository's top, such as "samples/jobs/demo.json".
QString projectPath(const QString& relative);

/// A path below the installation folder of this build, such as "quemora".
QString installedPath(const QString& relative);

} // namespace Testing
