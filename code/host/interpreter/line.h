#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace Quemora {

/// A line-mode command with its arguments, in order.
struct Line
{
    struct Argument
    {
        QString key;
        QString value;

        bool operator==(const Argument&) const = default;
    };

    QString name;
    std::vector<Argument> arguments;

    // Both give nothing, after a log line, for what is ill-formed.

    /// Reads "name,key=value,key=value", in which a value may be a JSON string.
    static std::optional<Line> parse(const QString& text);
    /// Takes one "key=value" from each element, whatever the value holds.
    static std::optional<Line> fromArguments(const QString& name, const QStringList& arguments);

    /// The text that parse reads back as this line.
    QString text() const;

    /// Null without that key.
    const QString* find(const char* key) const;
    /// Empty without that key.
    QString value(const char* key) const;

    /// Logs what is wrong with the line, after its name, and gives the status 1.
    int refuse(const QString& problem) const;

    bool operator==(const Line&) const = default;
};

} // namespace Quemora
