#pragma once

#include <quemora/gen_catalog.h>

#include <QString>

/// The host's display text of a catalog entry, as local 8-bit text. The source file names its catalog
/// after its includes: #define QZ_CATALOG "qz_command".
#define QZ_TEXT_8BIT(number, text) gen__nls_nlst("@$@#" QZ_CATALOG "@$@#GENERAL@$@#" #number "@$@#" text)

/// The same as a QString, looked up once.
#define QZ_TEXT(number, text) \
    ([]() -> const QString& { \
        static const QString displayText = QString::fromLocal8Bit(QZ_TEXT_8BIT(number, text)); \
        return displayText; \
    }())

namespace Tilvane {

/// The module compares the names that it reads without regard to case.
inline bool sameName(const QString& name, const char* wanted)
{
    return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

template <class... Names>
bool isOneOf(const QString& name, Names... wanted)
{
    return (sameName(name, wanted) || ...);
}

} // namespace Tilvane
