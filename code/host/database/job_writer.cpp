/*
 * Writes a job by editing the document it was read from, which keeps unknown keys. Each step gets
 * its new entries and changed reports, and the result is laid out as text. Layers, outlines and
 * repeats come from that document, so changes to their parsed forms in a Job are not written.
 */
#include "database/job.h"
#include "system/json_text.h"

#include <QJsonArray>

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
        // A step that has no entries yet starts from an empty list.
        QJsonArray entries = object.take("entries").toArray();
        for (const Entry& entry : step.newEntries)
            entries.append(toJson(entry));
        object.insert("entries", entries);
    }
    if (step.reportsChanged)
        object.insert("reports", step.reports);
    return object;
}

bool isContainer(const QJsonValue& value)
{
    return value.isArray() || value.isObject();
}

/// Gives each layer, corner, repeat and entry one line. Qt's own layout gives one to each number, which
/// would spoil a file that is also written by hand.
void appendLaidOut(QByteArray& text, const QJsonValue& value, int depth = 0)
{
    constexpr int entryDepth = 4;

    const QJsonObject object = value.toObject();
    const QJsonArray array = value.toArray();
    // The document is at depth 0, "steps" at 1, a step at 2, its "entries" at 3 and an entry at 4.
    // An entry holds containers of its own, so only this depth keeps it on one line.
    if (depth == entryDepth
        || (std::none_of(object.begin(), object.end(), isContainer)
            && std::none_of(array.begin(), array.end(), isContainer))) {
        text += jsonText(value);
        return;
    }

    const QByteArray newLine = '\n' + QByteArray(2 * depth, ' ');
    const auto appendMember = [&](const QByteArray& label, const QJsonValue& member) {
        text += newLine + "  " + label;
        appendLaidOut(text, member, depth + 1);
        text += ',';
    };
    text += value.isObject() ? '{' : '[';
    for (auto member = object.begin(); member != object.end(); ++member)
        appendMember(jsonText(member.key()) + ": ", member.value());
    for (const QJsonValue& element : array)
        appendMember({}, element);
    // Takes off the last comma. There is one, because an empty value has already returned above.
    text.chop(1);
    text += newLine + (value.isObject() ? '}' : ']');
}

} // namespace

QByteArray formatJob(const Job& job)
{
    QJsonObject document = job.document;
    QJsonArray steps = document.take("steps").toArray();
    // Pairs by index, which holds because the reader made job.steps in this order. Adding,
    // removing or moving steps in the Job would put entries into the wrong step.
    for (int i = 0; i < steps.size(); ++i)
        steps.replace(i, withChanges(steps.at(i).toObject(), job.steps[i]));
    document.insert("steps", steps);
    QByteArray text;
    appendLaidOut(text, document);
    return text + '\n';
}

} // namespace Quemora
