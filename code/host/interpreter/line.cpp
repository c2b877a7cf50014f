#include "interpreter/line.h"

#include "system/json_text.h"
#include "system/log.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace Quemora {
namespace {

bool needsQuotes(const QString& value)
{
    const auto isSpecial = [](QChar c) {
        return c == ',' || c == '"' || c == '\\' || c.category() == QChar::Other_Control;
    };
    return !value.isEmpty()
           && (value.front().isSpace() || value.back().isSpace() || std::ranges::any_of(value, isSpecial));
}

/// Takes everything up to the next comma from the front of `rest`.
QString takeBare(QStringView& rest)
{
    const auto comma = rest.indexOf(',');
    const QStringView bare = comma < 0 ? rest : rest.left(comma);
    rest = rest.mid(bare.size());
    return bare.toString();
}

/// Takes a JSON string, which must be all of its value, from the front of `rest`.
std::optional<QString> takeQuoted(QStringView& rest)
{
    qsizetype end = 1;
    while (end < rest.size() && rest[end] != '"')
        end += rest[end] == '\\' ? 2 : 1;
    if (end >= rest.size() || (end + 1 < rest.size() && rest[end + 1] != ','))
        return std::nullopt;

    const QJsonValue value = QJsonDocument::fromJson('[' + rest.left(end + 1).toUtf8() + ']').array().at(0);
    rest = rest.mid(end + 1);
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

bool isWord(QStringView text)
{
    const auto isWordCharacter = [](QChar c) { return c == '_' || c.isLetterOrNumber(); };
    return !text.isEmpty() && std::ranges::all_of(text, isWordCharacter);
}

/// The length of the key that the argument starts with; nothing, after a log line, without one.
std::optional<int> keyLength(const Line& line, QStringView argument)
{
    const auto equals = argument.indexOf('=');
    if (equals >= 0 && isWord(argument.left(equals)))
        return static_cast<int>(equals);
    line.refuse(QStringLiteral("the argument \"%1\" is not key=value").arg(takeBare(argument)));
    return std::nullopt;
}

} // namespace

std::optional<Line> Line::parse(const QString& text)
{
    QStringView rest = QStringView(text).trimmed();
    Line line{takeBare(rest), {}};
    while (!rest.isEmpty()) {
        rest = rest.mid(1);
        const std::optional<int> length = keyLength(line, rest);
        if (!length)
            return std::nullopt;
        const QString key = rest.left(*length).toString();
        rest = rest.mid(*length + 1);
        const std::optional<QString> value = rest.startsWith('"') ? takeQuoted(rest) : takeBare(rest);
        if (!value) {
            line.refuse(QStringLiteral("the value of %1 is not a well-formed JSON string").arg(key));
            return std::nullopt;
        }
        line.arguments.push_back({key, *value});
    }
    return line;
}

std::optional<Line> Line::fromArguments(const QString& name, const QStringList& arguments)
{
    Line line{name, {}};
    line.arguments.reserve(arguments.size());
    for (const QString& argument : arguments) {
        const std::optional<int> length = keyLength(line, argument);
        if (!length)
            return std::nullopt;
        line.arguments.push_back({argument.left(*length), argument.mid(*length + 1)});
    }
    return line;
}

QString Line::text() const
{
    QString result = name;
    for (const auto& [key, value] : arguments)
        result.append(',').append(key).append('=').append(needsQuotes(value) ? QString(jsonText(value))
                                                                             : value);
    return result;
}

const QString* Line::find(const char* key) const
{
    const QLatin1String wanted(key);
    for (const Argument& argument : arguments) {
        if (argument.key == wanted)
            return &argument.value;
    }
    return nullptr;
}

QString Line::value(const char* key) const
{
    const QString* found = find(key);
    return found ? *found : QString();
}

int Line::refuse(const QString& problem) const
{
    return fail(name + ": " + problem);
}

} // namespace Quemora
