#pragma once

#include <QString>

#include <optional>

namespace Tilvane {

/// The fields of a callback name "postCB:prefix:property".
struct PostCallback
{
    QString prefix;
    QString property;
};

/// Nothing, after a debug line, for a name of any other form.
std::optional<PostCallback> parsePostCallback(const QString& name);
/// The same with the debug texts of another catalog than the items'.
std::optional<PostCallback> parsePostCallback(const QString& name, const QString& wrongCountText,
                                              const QString& wrongStartText);

/// The debug line for a callback whose prefix the receiver does not know.
void noteUnknownCallback(const QString& name);

/// The debug lines of a provider that checks no value and has nothing to do after a change.
void noteUncheckedProperty(const QString& name);
void noteChangedProperty(const QString& name);

} // namespace Tilvane
