#include "database/job.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace Quemora {
namespace {

QJsonObject toJson(const Entry& entry)
{
    QJsonObject attributes;
    for (auto attribute = entry.attributes.begin(); attribute != entry.attributes.end(); ++attribute)
        attributes.insert(attribute.key(), attribute.value());
    return {
        {QStringLiteral("attributes"), attributes},
        {QStringLiteral("layers"), QJsonArray::fromStringList(entry.layers)},
        {QStringLiteral("line"), entry.line},
        {QStringLiteral("units"), QLatin1String(QuemoraGenerics::Units::enum2Name(entry.units))},
    };
}

QJsonObject withChanges(QJsonObject object, const Step& step)
{
    if (!step.newEntries.empty()) {
        QJsonArray entries = object.take("entries").toArray();
        for (const Entry& entry : step.newEntries)
            entries.append(toJson(entry));
        object.insert("entries", entries);
    }
    if (step.reportsChanged)
        object.insert("reports", step.reports);
    return object;
}

} // namespace

Step* Job::findStep(const QString& name)
{
    const auto step = std::ranges::find(steps, name, &Step::name);
    return step == steps.end() ? nullptr : &*step;
}

bool Job::isChanged() const
{
    return std::ranges::any_of(steps, &Step::isChanged);
}

bool isValidEntityName(const QString& name)
{
    const auto isAllowed = [](QChar c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || QLatin1String("+-_.").contains(c);
    };
    return !name.isEmpty() && !name.startsWith('.') && std::ranges::all_of(name, isAllowed);
}

QByteArray formatJob(const Job& job)
{
    QJsonObject document = job.document;
    QJsonArray steps = document.take("steps").toArray();
    for (int i = 0; i < steps.size(); ++i)
        steps.replace(i, withChanges(steps.at(i).toObject(), job.steps[i]));
    document.insert("steps", steps);
    return QJsonDocument(document).toJson();
}

} // namespace Quemora
