#pragma once

#include <QString>

namespace Quemora {

/// Replaces a file atomically. After a failure, which is logged with its reason, the old file is still there.
int replaceFile(const QString& path, const QByteArray& contents);

} // namespace Quemora
