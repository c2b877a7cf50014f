/*
 * Splits property callback names into their prefix and property, and writes debug lines for names
 * or properties that a receiver does not handle. A malformed name is no error for the caller, who
 * gets an empty optional.
 */
#include "graphics/qz_gshapes/qz_post_callback.h"

#include "model/qz_gen/qz_text.h"

#include <QLoggingCategory>

#define QZ_CATALOG "qz_gshapes"

namespace Tilvane {
namespace {

// Silent unless QT_LOGGING_RULES asks for it: the standard error stream is the host's log.
Q_LOGGING_CATEGORY(callbackLog, "tilvane.callbacks", QtInfoMsg)

} // namespace

std::optional<PostCallback> parsePostCallback(const QString& name)
{
    return parsePostCallback(
        name, QZ_TEXT(781, "Property callback must have 3 fields [postCB:prefix:property_name]"),
        QZ_TEXT(786, "Property post callback must begin with \"postCB\""));
}

std::optional<PostCallback> parsePostCallback(const QString& name, const QString& wrongCountText,
                                              const QString& wrongStartText)
{
    // Empty parts are kept, so "postCB::" passes with an empty prefix and property, while
    // "postCB:a" has two fields and fails. The count is checked before the first field is read, so
    // a wrong count is reported even if the start is wrong too.
    const QStringList fields = name.split(':');
    if (fields.size() != 3) {
        qCDebug(callbackLog) << wrongCountText << name;
        return std::nullopt;
    }
    if (!sameName(fields[0], "postCB")) {
        qCDebug(callbackLog) << wrongStartText << name;
        return std::nullopt;
    }
    return PostCallback{fields[1], fields[2]};
}

void noteUnknownCallback(const QString& name)
{
    qCDebug(callbackLog) << name;
}

void noteUncheckedProperty(const QString& name)
{
    qCDebug(callbackLog) << QStringLiteral("Need to check the value for prop: %1\n").arg(name);
}

void noteChangedProperty(const QString& name)
{
    qCDebug(callbackLog)
        << QStringLiteral("Prop %1 has changed. You are in post callback. Do Somthing !\n").arg(name);
}

} // namespace Tilvane
