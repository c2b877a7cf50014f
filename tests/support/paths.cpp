/*
 * Joins relative paths to base folders that macros name at compile time.
 */
#include "support/paths.h"

namespace Testing {

QString projectPath(const QString& relative)
{
    return QStringLiteral(PROJECT_FOLDER "/") + relative;
}

QString installedPath(const QString& relative)
{
    return QStringLiteral(INSTALLATION_FOLDER "/") + relative;
}

} // namespace Testing
