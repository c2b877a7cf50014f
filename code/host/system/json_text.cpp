#include "system/json_text.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Quemora {

QByteArray jsonText(const QJsonValue& value)
{
    // Qt writes nothing less than a list or an object.
    QJsonArray list;
    list.append(value);
    const QByteArray text = QJsonDocument(list).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

} // namespace Quemora
