#pragma once

#include <QJsonValue>

namespace Quemora {

/// Any JSON value on one line, in UTF-8.
QByteArray jsonText(const QJsonValue& value);

} // namespace Quemora
